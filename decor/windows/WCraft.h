#pragma once
// The craft window ("Decor/WCraft"): the current room's craft recipes, read
// only: each decoration's name, the materials it takes and what it pays.
// Crafting itself does not happen here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}

class WCraft : public engine::ComponentOf<WCraft>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WCraft";

    engine::Handle<engine::GameObject> recipeList;  // the scroll view's content
    engine::Handle<engine::GameObject> emptyText;   // shown for a room without recipes

    void Start() override;
    // Lists the recipes of `room`, replacing what was listed.
    void ShowRecipes(int room);
    void OnButtonClick(const std::string& buttonName) override;
};

void RegisterCraftTemplate();
