#pragma once
// The house's coin box follows the coin counter: the counter is bound to the
// box, so charges and grants count it to the new amount (also after a window
// such as the daily bonus or the shop paid into a box of its own), and every
// change refreshes the badges and the open variant panel, whose buy button
// turns green once the coins reach its price.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DecorSceneController;

class DecorCoinsBinding : public engine::ComponentOf<DecorCoinsBinding> {
public:
    static constexpr const char* kTypeName = "DecorCoinsBinding";

    engine::Handle<DecorSceneController> scene;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCoinsUpdated();

private:
    int token = -1;
};
