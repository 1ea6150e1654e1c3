// Builders of the UI objects start-up puts on the two persistent canvases.
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/DebugPanelController.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Templates.h"
#include "economy/AchievementTeaserController.h"
#include "economy/DialogueManager.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {
GameObject* FullFrame(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent, true);
    object->rectTransform()->FillParent();
    return object;
}

GameObject* Label(const char* name, GameObject* parent) {
    GameObject* label = GameObject::Create(name, parent, true);
    label->AddComponent<engine::Text>();
    return label;
}
}  // namespace

GameObject* BuildAchievementTeaser(GameObject* parent) {
    GameObject* teaser = GameObject::Create("AchievementTeaser", parent, true);
    auto* rect = teaser->rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->sizeDelta = {420, 90};
    teaser->AddComponent<AchievementTeaserController>();
    return teaser;
}

GameObject* BuildLoadingScreen(GameObject* parent) {
    GameObject* screen = FullFrame("Loading Screen", parent);
    GameObject* content = FullFrame("Content", screen);
    GameObject* sceneText = Label("Scene Text", content);
    GameObject* sceneImage = GameObject::Create("Scene Image", content, true);
    GameObject* m3Image = GameObject::Create("M3 Image", content, true);
    GameObject* levelText = Label("Level Text", content);
    GameObject* loadingText = Label("Loading Text", screen);
    auto* controller = screen->AddComponent<LoadingController>();
    controller->content = content;
    controller->sceneText = sceneText;
    controller->sceneImage = sceneImage;
    controller->M3Image = m3Image;
    controller->levelText = levelText;
    controller->loadingText = loadingText;
    return screen;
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
