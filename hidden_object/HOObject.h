#pragma once
// One object of a hidden-object scene, built from an item-list entry.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "hidden_object/rules/HOItemList.h"

namespace engine {
class SpriteRenderer;
}

class HOObject : public engine::ComponentOf<HOObject> {
public:
    static constexpr const char* kTypeName = "HOObject";

    HOObjectType type = HOObjectType::Normal;
    bool found = false;
    std::string itemName;  // search name
    std::string pairName;  // base name
    int rotValue = 0;
    engine::Vector2 oriPos;
    bool sticky = false;
    engine::Handle<HOObject> shadow;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    // A hint marks the object while it runs.
    engine::Handle<engine::GameObject> hintPS;
    engine::Handle<engine::GameObject> foundPS;

    bool listed() const { return _listed; }
    void SetListed(bool value);

    void Start() override;
    void Update() override;

private:
    bool _listed = false;
};
