// Builders of the game's own objects start-up puts on the two persistent
// canvases; RegisterGameManagers hands them to start-up's template list.
#include "game/start/GameTemplates.h"

#include "economy/AchievementTeaserController.h"
#include "economy/DialogueManager.h"
#include "economy/LevelingTemplates.h"
#include "engine/core/Resources.h"
#include "flow/start/Templates.h"
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DebugPanelController.h"

using engine::GameObject;

GameObject* BuildAchievementTeaser(GameObject* parent) {
    GameObject* teaser = GameObject::Create("AchievementTeaser", parent, true);
    auto* rect = teaser->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->sizeDelta = {420, 90};
    teaser->AddComponent<AchievementTeaserController>();
    return teaser;
}

GameObject* BuildDebugPanel(GameObject* parent) {
    GameObject* panel = FullFrame("Debug Panel", parent);
    panel->AddComponent<DebugPanelController>();
    return panel;
}

GameObject* BuildDialogueManager(GameObject* parent) {
    GameObject* dialogue = FullFrame("DialogueManager", parent);
    dialogue->AddComponent<DialogueManager>();
    return dialogue;
}

GameObject* BuildConsoleMenu(GameObject* parent) {
    GameObject* console = FullFrame("WConsoleMenu", parent);
    GameObject* panel = FullFrame("Console Panel", console);
    panel->SetActive(false);
    console->AddComponent<ConsoleMenu>();
    return console;
}

void RegisterGameTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate("AllScene/AchievementTeaser", BuildAchievementTeaser);
    Resources::RegisterTemplate("AllScene/Debug Panel", BuildDebugPanel);
    Resources::RegisterTemplate("AllScene/DialogueManager", BuildDialogueManager);
    Resources::RegisterTemplate("Windows/AllScene/WConsoleMenu", BuildConsoleMenu);
    RegisterLevelingTemplates();
}
