// Builders of the game's own objects start-up puts on the two persistent
// canvases; RegisterGameManagers hands them to start-up's template list.
#include "game/start/GameTemplates.h"

#include "economy/AchievementTeaserController.h"
#include "economy/dialogue/DialogueTemplate.h"
#include "economy/LevelingTemplates.h"
#include "economy/counters/CounterTemplates.h"
#include "economy/DialogueManager.h"
#include "economy/windows/DailyWindowTemplates.h"
#include "economy/windows/EconomyWindowTemplates.h"
#include "engine/core/Resources.h"
#include "flow/start/Templates.h"
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DebugPanelController.h"

using engine::GameObject;

// Gives the teaser strip's builder the name that the header declares and the template list
// registers.
GameObject* BuildAchievementTeaser(GameObject* parent) { return BuildAchievementTeaserStrip(parent); }

GameObject* BuildDebugPanel(GameObject* parent) {
    GameObject* panel = FullFrame("Debug Panel", parent);
    panel->AddComponent<DebugPanelController>();
    return panel;
}

// The root stays active while its "Console Panel" child starts hidden. The child is made before
// ConsoleMenu is added, so it already exists when that component is created.
GameObject* BuildConsoleMenu(GameObject* parent) {
    GameObject* console = FullFrame("WConsoleMenu", parent);
    GameObject* panel = FullFrame("Console Panel", console);
    panel->SetActive(false);
    console->AddComponent<ConsoleMenu>();
    return console;
}

// Each path must match, letter for letter, the one a registry slot passes to Instantiate:
// "AllScene/Debug Panel" has a space, "AllScene/DialogueManager" has none. Renaming one means
// changing both places. The calls without a path register whole groups from the economy's own
// template files.
void RegisterGameTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate("AllScene/AchievementTeaser", BuildAchievementTeaser);
    Resources::RegisterTemplate("AllScene/Debug Panel", BuildDebugPanel);
    Resources::RegisterTemplate("AllScene/DialogueManager", BuildDialogueManager);
    RegisterDialogueTemplates();
    Resources::RegisterTemplate("Windows/AllScene/WConsoleMenu", BuildConsoleMenu);
    RegisterLevelingTemplates();
    RegisterCounterTemplates();
    RegisterEconomyWindowTemplates();
    RegisterDailyWindowTemplates();
}
