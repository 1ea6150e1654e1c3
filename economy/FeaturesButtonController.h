#pragma once
// On a button whose feature may be locked: a locked feature's button turns
// grey, its own action is switched off, and a tap explains the lock in a
// tooltip instead.
#include "economy/FeaturesManager.h"
#include "engine/core/Component.h"

class FeaturesButtonController : public engine::ComponentOf<FeaturesButtonController> {
public:
    static constexpr const char* kTypeName = "FeaturesButtonController";

    FeaturesID id = FeaturesID::ItemCollection;

    void Start() override;
    void OnDestroy() override;
    void OnClick();
    // The button lost the selection.
    void OnDeselect();

    bool Locked() const { return locked; }

private:
    bool locked = false;
};
