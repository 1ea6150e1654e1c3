/*
 * Builds the developer screens object by object in code and registers their builders under the
 * paths they are looked up by. Each builder makes a root that fills its parent, adds the component
 * that runs the screen, and stores the widgets in that component's fields as it creates them. The
 * debug panel is made of parts that slide in from beyond the screen edge, while the console is one
 * panel that starts inactive beside its own corner tab. A widget that code must reach later
 * therefore has to be assigned here.
 */
#include "game/devtools/DevToolsTemplates.h"

#ifdef DWELLORY_DEVELOPMENT

#include "game/devtools/ConsoleContent.h"
#include "game/devtools/ConsoleMenu.h"
#include "game/devtools/ConsoleProjectProperties.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DebugPanelOptions.h"
#include "game/devtools/DevToolsWidgets.h"
#include "game/devtools/FPSCounter.h"
#include "flow/start/Settings.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vector2;
using namespace devtools_ui;

namespace {

// A panel that slides from `out` to `in`; hidden at first.
DevSlidePanel* SlidingBox(const std::string& name, GameObject* parent, Vector2 size, Vector2 in, Vector2 out) {
    // Created at `out` already, so the box does not start out at its shown position.
    GameObject* o = Box(name, parent, size, out, "ui_panel");
    auto* panel = o->AddComponent<DevSlidePanel>();
    panel->inPosition = in;
    panel->outPosition = out;
    // Both positions are filled in before this call, because it places the panel at one of them.
    panel->SetInstant(false);
    return panel;
}

// Lays the controls out from top to bottom with one running `y`, and hands those with a state or a
// choice to the controller. Inserting a row moves everything below it, so the last row has to be
// checked against the panel's height of 560.
void BuildPanelControls(DebugPanelController* c, GameObject* panel) {
    float y = 250;
    // Lowers `y` and returns the new value, so a row can step and place itself at once: from 250,
    // next(44) gives 206 and the following next() gives 168. A row of several boxes steps once
    // first and then reads `y`.
    auto next = [&y](float step = 38) { return y -= step; };
    Label(Box("Title", panel, {380, 36}, {0, y}), "Label", "devtools_panel_title", 24);
    c->tutorialToggle = LabelledToggle(panel, "Tutorial Toggle", "devtools_tutorials", {0, next(44)}, Settings::showTutorials);
    c->unlockFeaturesToggle = LabelledToggle(panel, "Unlock Features Toggle", "devtools_unlock_features", {0, next()},
                                             Settings::unlockAllFeatures);
    c->testIapAndAdsToggle =
        LabelledToggle(panel, "Test IAP Toggle", "devtools_test_iap_ads", {0, next()}, Settings::testIapAndAds);
    c->testHOSceneToggle =
        LabelledToggle(panel, "Test HO Scene Toggle", "devtools_test_ho_scene", {0, next()}, Settings::testHOScene);
    c->testHOModeToggle =
        LabelledToggle(panel, "Test HO Mode Toggle", "devtools_test_ho_mode", {0, next()}, Settings::testHOMode);
    // Goes from 54 to 14 for the captions, and the next step of 30 to -16 for the drop-downs. Both
    // rows use x -120, 0 and 120, which keeps each caption above its own drop-down.
    next(40);
    Label(Box("Scene Label", panel, {110, 24}, {-120, y}), "Label", "devtools_scene", 16);
    Label(Box("Pack Label", panel, {110, 24}, {0, y}), "Label", "devtools_pack", 16);
    Label(Box("Mode Label", panel, {110, 24}, {120, y}), "Label", "devtools_mode", 16);
    next(30);
    // The leveling hooks read these three choices through the controller. No options are added
    // here, so the lists leave this builder empty.
    c->dropDownTestScene = DropdownBox(panel, "Test Scene", {110, 34}, {-120, y});
    c->dropDownTestScenePack = DropdownBox(panel, "Test Scene Pack", {110, 34}, {0, y});
    c->dropDownTestMode = DropdownBox(panel, "Test Mode", {110, 34}, {120, y});
    next(46);
    auto* add = DropdownBox(panel, "Add Item", {150, 34}, {-105, y});
    // The choices are copied while the panel is built, so a list that changes afterwards does not
    // reach a panel that already exists.
    for (const auto& option : AddItemOptions()) add->options.push_back({option, {}});
    c->addItemDropdown = add;
    c->addItemInput = InputBox(panel, "Add Item Input", {130, 34}, {40, y});
    // This builder attaches no click handler; the object name is what tells one button from
    // another.
    ButtonBox(panel, "add", "devtools_add", {70, 34}, {150, y}, "ui_button_blue");
    next(52);
    ButtonBox(panel, "fps", "devtools_fps", {100, 40}, {-135, y}, "ui_button_blue");
    ButtonBox(panel, "debug_text", "devtools_log", {100, 40}, {-25, y}, "ui_button_blue");
    ButtonBox(panel, "save_to_clipboard", "devtools_copy_record", {150, 40}, {110, y}, "ui_button_blue");
    ButtonBox(panel, "close", "devtools_close", {160, 44}, {0, next(56)}, "ui_button_red");
}

// Builds the sliding log view and its two page buttons. The text is kept in the controller, whose
// page methods the buttons call.
void BuildLogPanel(DebugPanelController* c, GameObject* root) {
    DevSlidePanel* log = SlidingBox("Overlay Debug Text", root, {560, 520}, {220, 0}, {820, 0});
    c->overlayDebugTextPC = log;
    GameObject* view = Box("Text", log->gameObject(), {520, 440}, {0, 20}, "ui_panel_dark");
    // The empty key leaves out the LocalizedText component, so no translation is tied to text that
    // is written at run time.
    engine::Text* text = Label(view, "Label", "", 16, engine::TextAlignH::Left);
    text->alignV = engine::TextAlignV::Top;
    // Label's default dark brown would be hard to read on the dark panel.
    text->color = engine::Color::White();
    c->overlayDebugText = text;
    // The click handlers hold a handle instead of the bare pointer, so a click after the
    // controller is gone does nothing.
    engine::Handle<DebugPanelController> self(c);
    // `turn` is the controller method that a click runs. This lambda may capture by reference
    // because it is used only before the function returns; the click handler outlives the function
    // and so copies what it needs.
    auto pageButton = [&](const char* name, const char* key, float x, void (DebugPanelController::*turn)()) {
        GameObject* b = ButtonBox(log->gameObject(), name, key, {120, 40}, {x, -230}, "ui_button");
        b->GetComponent<engine::Button>()->onClick.Subscribe([self, turn] {
            if (auto* panel = self.Get()) (panel->*turn)();
        });
    };
    pageButton("log_prev_page", "devtools_prev_page", -80, &DebugPanelController::OverlayDebugTextPrevPage);
    pageButton("log_next_page", "devtools_next_page", 80, &DebugPanelController::OverlayDebugTextNextPage);
}

// The two developer tabs sit in the screen's top corners over every scene, so
// they stay small and see-through to hide as little of the game as possible.
GameObject* CornerTab(GameObject* parent, const std::string& name, const std::string& key, float width, float x) {
    // With positions measured to the centre, the tabs end flush with x -512 and 512: -492 less
    // half of 40, and 481 plus half of 62. A different width therefore needs a different x.
    GameObject* tab = ButtonBox(parent, name, key, {width, 22}, {x, 289}, "ui_button_grey");
    // Only the background is made see-through; the caption keeps its full opacity and stays
    // readable.
    if (auto* image = tab->GetComponent<engine::Image>()) image->color.a = 0.55f;
    if (auto* label = tab->GetComponentInChildren<engine::Text>()) label->fontSize = 13;
    return tab;
}

GameObject* BuildDebugPanel(GameObject* parent) {
    GameObject* root = GameObject::Create("Debug Panel", parent, true);
    root->rectTransform()->FillParent();
    // Added before the parts are built, because the builders below write into its fields.
    auto* c = root->AddComponent<DebugPanelController>();
    CornerTab(root, "toggle", "devtools_dev", 40, -492);
    // Shown, the panel covers x -500 to -100 and the log panel -60 to 500, so both can be open
    // together. Hidden, they start at -620 and 540, beyond the screen's sides.
    DevSlidePanel* panel = SlidingBox("Panel", root, {400, 560}, {-300, 0}, {-820, 0});
    c->debugPanelPC = panel;
    BuildPanelControls(c, panel->gameObject());
    BuildLogPanel(c, root);
    DevSlidePanel* fps = SlidingBox("FPS Counter", root, {140, 44}, {0, 270}, {0, 340});
    // The counter must sit on the same object as the text, since its Start() looks there and
    // disables itself when it finds none.
    Label(fps->gameObject(), "Label", "", 22)->gameObject()->AddComponent<FPSCounter>();
    c->fpsCounterPC = fps;
    return root;
}

// Builds the page with the device facts, the project facts and the log list. ConsoleContent
// receives the menu and each widget it fills or reads.
GameObject* BuildInfoPage(ConsoleMenu* menu, GameObject* pages) {
    GameObject* page = Box("Info Page", pages, {940, 440}, {});
    auto* content = page->AddComponent<ConsoleContent>();
    content->menuComponent = menu;
    content->deviceInfoText = Label(Box("Device Info", page, {230, 440}, {-355, 0}), "Label", "", 11, engine::TextAlignH::Left);
    content->projectInfoText = Label(Box("Project Info", page, {190, 150}, {-140, 145}), "Label", "", 12,
                                     engine::TextAlignH::Left);
    content->projectInfoText->alignV = content->deviceInfoText->alignV = engine::TextAlignV::Top;
    GameObject* list = Box("Log List", page, {560, 350}, {190, 40}, "ui_panel_dark");
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // The padding takes 10 from each side of the 560 wide list, which leaves exactly the 540 of a
    // log line.
    layout->padding = {10, 10, 10, 10};
    layout->spacing = 2;
    layout->childForceExpandHeight = false;
    content->logListContainer = list;
    // The pattern for log lines. It belongs to the page and not to the list, and is inactive, so
    // the list does not lay it out or show it as an entry.
    GameObject* prefab = Box("Log Line", page, {540, 36}, {});
    auto* line = prefab->AddComponent<engine::Text>();
    line->fontSize = 13;
    line->alignH = engine::TextAlignH::Left;
    prefab->SetActive(false);
    content->logTextPrefab = prefab;
    content->debugColor = engine::Color::White();
    content->warningColor = engine::Color::RGBA8(255, 214, 102);
    content->errorColor = engine::Color::RGBA8(255, 110, 90);
    // All three filters start switched on, so no kind of message is hidden at first.
    content->debugToggle = LabelledToggle(page, "Log Toggle", "devtools_filter_log", {190, -180}, true);
    content->warningToggle = LabelledToggle(page, "Warning Toggle", "devtools_filter_warning", {350, -180}, true);
    content->errorToggle = LabelledToggle(page, "Error Toggle", "devtools_filter_error", {510, -180}, true);
    ButtonBox(page, "copy_log", "devtools_copy_log", {150, 40}, {-100, -180}, "ui_button_blue");
    return page;
}

void BuildCheatPage(GameObject* pages) {
    GameObject* page = Box("Cheat Page", pages, {940, 440}, {});
    page->AddComponent<ConsoleProjectProperties>();
    // Pairs of object name and caption key. Adding a pair adds a button, with no other change to
    // the layout code.
    const char* names[][2] = {{"add_coin", "devtools_add_coins"},     {"magnifier", "devtools_magnifier"},
                              {"binoculars", "devtools_binoculars"}, {"magnet", "devtools_magnet"},
                              {"unlock all rooms", "devtools_unlock_rooms"}};
    float y = 140;
    for (auto& [name, key] : names) {
        ButtonBox(page, name, key, {260, 50}, {0, y}, "ui_button");
        // A step of 64 under a height of 50 leaves a gap of 14; the five buttons land at 140, 76,
        // 12, -52 and -116.
        y -= 64;
    }
}

// The root stays active and holds the tab outside the panel, so the tab remains visible while the
// console itself is closed.
GameObject* BuildConsoleMenu(GameObject* parent) {
    GameObject* root = GameObject::Create("WConsoleMenu", parent, true);
    root->rectTransform()->FillParent();
    CornerTab(root, "console", "devtools_console", 62, 481);
    GameObject* panel = Box("Console Panel", root, {1000, 580}, {}, "ui_panel");
    GameObject* pages = Box("Pages", panel, {960, 460}, {0, -10});
    auto* menu = root->AddComponent<ConsoleMenu>();
    menu->consolePanel = panel;
    menu->pageContainer = pages;
    // The info page is created first and the cheat page second, which fixes their order as
    // children of the container.
    BuildInfoPage(menu, pages);
    BuildCheatPage(pages);
    ButtonBox(panel, "page_prev", "devtools_prev_page", {120, 40}, {-380, 255});
    ButtonBox(panel, "page_next", "devtools_next_page", {120, 40}, {-240, 255});
    ButtonBox(panel, "console_exit", "devtools_close", {120, 40}, {420, 255}, "ui_button_red");
    // Closed last, after the pages and buttons are in place. Only the panel is switched off, not
    // the root that carries the menu component.
    panel->SetActive(false);
    return root;
}

}  // namespace

// Hands over the builder functions themselves; each takes the parent and returns the finished
// root. The paths must match the ones used for loading, letter for letter.
void RegisterDevToolsTemplates() {
    engine::Resources::RegisterTemplate("AllScene/Debug Panel", BuildDebugPanel);
    engine::Resources::RegisterTemplate("Windows/AllScene/WConsoleMenu", BuildConsoleMenu);
}

#else

// Kept as an empty function so that callers link in a release build without a condition of their
// own.
void RegisterDevToolsTemplates() {}

#endif
