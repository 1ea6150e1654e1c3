/*
 * Connects the developer panel's controls to the global Settings switches and to the service
 * callbacks. Start shows the current settings on the toggles before it subscribes to them, then
 * fills the test drop-downs; from there on, each change is written straight back to Settings.
 * Button names arrive in OnButtonClick, which slides panels, copies the player record or hands the
 * chosen option and typed text to Add. The test overrides are not stored: they are read from the
 * drop-downs when asked for.
 */
#include "game/devtools/DebugPanelController.h"

#ifdef DWELLORY_DEVELOPMENT

#include "game/devtools/DebugPanelOptions.h"
#include "game/devtools/DevNumberInput.h"
#include "game/devtools/ItemNameLookup.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/SaveManager.h"
#include "flow/start/StartJournal.h"
#include "flow/start/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace {

// Replaces the whole list and goes back to option 0, so a choice made before the refill is lost. A
// missing drop-down is skipped.
void FillOptions(engine::Dropdown* dropdown, const std::vector<std::string>& texts) {
    if (!dropdown) return;
    dropdown->options.clear();
    for (const auto& text : texts) dropdown->options.push_back({text, {}});
    dropdown->SetValue(0, false);
    dropdown->RefreshShownValue();
}

// Gives the empty text when the drop-down is missing or its value lies outside the list, so
// callers need no check of their own.
std::string ShownText(const engine::Dropdown* dropdown) {
    if (!dropdown || dropdown->value() < 0 || dropdown->value() >= static_cast<int>(dropdown->options.size()))
        return "";
    return dropdown->options[dropdown->value()].text;
}

// Option 0 of a test drop-down means no override.
std::string SelectedText(const engine::Dropdown* dropdown) {
    return dropdown && dropdown->value() > 0 ? ShownText(dropdown) : std::string();
}

template <class Handler>
void OnToggle(engine::Toggle* toggle, bool value, Handler handler) {
    // The value is set before the handler is subscribed, so showing the current setting cannot run
    // the handler as if the developer had changed it.
    if (!toggle) return;
    toggle->SetIsOn(value, false);
    toggle->onValueChanged.Subscribe(handler);
}

}  // namespace

DebugPanelController::DebugPanelController() = default;

void DebugPanelController::Awake() { StartJournal::Record(kTypeName); }

void DebugPanelController::Start() {
    // The callbacks hold a handle instead of this and test it on each call, because a control may
    // still fire after the panel is gone.
    engine::Handle<DebugPanelController> self(this);
    auto forward = [self](void (DebugPanelController::*handler)(bool)) {
        return [self, handler](bool on) {
            if (auto* panel = self.Get()) (panel->*handler)(on);
        };
    };
    // For handlers without a parameter: the reported value is dropped and the handler reads the
    // toggle itself.
    auto forwardState = [self](void (DebugPanelController::*handler)()) {
        return [self, handler](bool) {
            if (auto* panel = self.Get()) (panel->*handler)();
        };
    };
    OnToggle(tutorialToggle.Get(), Settings::showTutorials, forward(&DebugPanelController::OnTutorialToggleChanged));
    OnToggle(unlockFeaturesToggle.Get(), Settings::unlockAllFeatures,
             forward(&DebugPanelController::OnUnlockFeaturesToggleChanged));
    OnToggle(testIapAndAdsToggle.Get(), Settings::testIapAndAds,
             forward(&DebugPanelController::OnTestIapAndAdsToggleChanged));
    OnToggle(testHOSceneToggle.Get(), Settings::testHOScene,
             forwardState(&DebugPanelController::OnTestHOSceneToggleChanged));
    OnToggle(testHOModeToggle.Get(), Settings::testHOMode,
             forwardState(&DebugPanelController::OnTestHOModeToggleChanged));

    FillOptions(dropDownTestScenePack.Get(), TestScenePackOptions());
    FillOptions(dropDownTestScene.Get(), TestSceneOptions());
    FillOptions(dropDownTestMode.Get(), TestModeOptions());
    if (auto* add = addItemDropdown.Get())
        add->onValueChanged.Subscribe([self](int idx) {
            if (auto* panel = self.Get()) panel->OnAddItemFilterChanged(idx);
        });
    // No option has been picked yet, so the input is filled here for option 0; if that is "Money",
    // the field starts at "1000".
    OnAddItemFilterChanged(0);
}

void DebugPanelController::OnTutorialToggleChanged(bool enable) {
    if (debugPanelPC) debugPanelPC->SlideOut();
    Settings::showTutorials = enable;
    // Switching tutorials off also ends a dialogue under way; switching them on leaves it alone.
    // The callback is tested first because calling an empty std::function throws.
    if (!enable && services.isDialogueRunning && services.isDialogueRunning())
        CallDevService(services.endDialogue, kTypeName, "Ending a dialogue");
}

void DebugPanelController::OnUnlockFeaturesToggleChanged(bool enable) {
    if (debugPanelPC) debugPanelPC->SlideOut();
    Settings::unlockAllFeatures = enable;
}

void DebugPanelController::OnTestIapAndAdsToggleChanged(bool enable) {
    if (debugPanelPC) debugPanelPC->SlideOut();
    Settings::testIapAndAds = enable;
}

void DebugPanelController::OnTestHOSceneToggleChanged() {
    if (testHOSceneToggle) Settings::testHOScene = testHOSceneToggle->isOn();
}

void DebugPanelController::OnTestHOModeToggleChanged() {
    if (testHOModeToggle) Settings::testHOMode = testHOModeToggle->isOn();
}

// Overwrites whatever was typed with the default for the new option, such as "100" for "Gem". An
// index outside the list leaves the option empty, which clears the field.
void DebugPanelController::OnAddItemFilterChanged(int idx) {
    if (!addItemInput) return;
    addItemInput->interactable = true;
    std::string option;
    if (addItemDropdown && idx >= 0 && idx < static_cast<int>(addItemDropdown->options.size()))
        option = addItemDropdown->options[idx].text;
    addItemInput->SetText(DefaultAddAmount(option), false);
}

std::string DebugPanelController::TestSceneOverride() const { return SelectedText(dropDownTestScene.Get()); }
std::string DebugPanelController::TestScenePackOverride() const { return SelectedText(dropDownTestScenePack.Get()); }
std::string DebugPanelController::TestModeOverride() const {
    std::string mode = SelectedText(dropDownTestMode.Get());
    return mode.empty() ? "CP" : mode;
}

void DebugPanelController::OnButtonClick(const std::string& btnName) {
    if (services.playSound) services.playSound("button_click");
    if (btnName == "close") {
        if (debugPanelPC) debugPanelPC->SlideOut();
    } else if (btnName == "toggle") {
        // Presses during a slide are ignored, so the panel finishes one move before it takes the
        // next.
        if (debugPanelPC && !debugPanelPC->IsMoving())
            debugPanelPC->IsIn() ? debugPanelPC->SlideOut() : debugPanelPC->SlideIn();
    } else if (btnName == "fps") {
        ToggleFpsCounter();
    } else if (btnName == "debug_text") {
        ToggleDebugText();
    } else if (btnName == "add") {
        Add();
    } else if (btnName == "save_to_clipboard") {
        CopyPlayerRecord();
    }
}

void DebugPanelController::ToggleFpsCounter() {
    // The first press sends the open panel out, so a second press during that slide stops here and
    // cannot flip the counter back.
    if (!debugPanelPC || debugPanelPC->IsMoving()) return;
    debugPanelPC->SlideOut();
    if (fpsCounterPC) fpsCounterPC->IsIn() ? fpsCounterPC->SlideOut() : fpsCounterPC->SlideIn();
}

void DebugPanelController::ToggleDebugText() {
    if (!overlayDebugTextPC || overlayDebugTextPC->IsMoving()) return;
    if (debugPanelPC) debugPanelPC->SlideOut();
    if (overlayDebugTextPC->IsIn()) {
        overlayDebugTextPC->SlideOut();
    } else {
        overlayDebugTextPC->SlideIn();
        // Text appended while the log was hidden has not been laid out, so the pages are rebuilt
        // as it opens.
        SetOverlayDebugText();
    }
}

// Compares the chosen text exactly with the wording in AddItemOptions, so a changed option text
// must be changed here too. An option that matches none of the branches does nothing.
void DebugPanelController::Add() {
    const std::string option = ShownText(addItemDropdown.Get());
    const std::string input = addItemInput ? addItemInput->text() : std::string();
    // A typed amount that is not a number is reported and adds nothing.
    if (option == "Money") {
        // Coins are parsed as a double and the other amounts as int: "1.5" is accepted for "Money"
        // but reported as an error for "Gem".
        if (auto amount = ParseDevDouble(input, kTypeName)) CallDevService(services.addCoins, kTypeName, "Adding coins", *amount);
    } else if (option == "Gem") {
        if (auto amount = ParseDevInt(input, kTypeName)) CallDevService(services.addGems, kTypeName, "Adding gems", *amount);
    } else if (option == "Experience") {
        if (auto amount = ParseDevInt(input, kTypeName))
            CallDevService(services.addExperience, kTypeName, "Adding experience", *amount);
    } else if (option == "Review App") {
        CallDevService(services.showWindow, kTypeName, "The window manager", std::string("Decor/WReviewApp"));
    } else if (option == "Item Collection") {
        AddStorableItem(input);
    }
}

// Tries the three kinds in order and stops at the first that takes the name, so a name found in
// two kinds goes to the earlier one. A failure is thrown and caught inside the loop, which moves
// on to the next kind; this covers a missing service, an unknown name and an error from addItem
// itself.
void DebugPanelController::AddStorableItem(const std::string& name) {
    static constexpr ItemNameKind kinds[] = {ItemNameKind::ItemID, ItemNameKind::ItemCollectionID,
                                             ItemNameKind::EventItemID};
    for (ItemNameKind kind : kinds) {
        try {
            if (!services.itemNames || !services.addItem)
                throw std::runtime_error("the item storage is not available in this build yet");
            // The names are indexed by enum value, so the position found is the value to add.
            int value = FindNameIgnoringCase(services.itemNames(kind), name);
            if (value < 0) throw std::invalid_argument("Requested value '" + name + "' was not found.");
            services.addItem(kind, value);
            return;
        } catch (const std::exception& e) {
            // Logs just the last kind's failure. A name that is first found as an ItemCollectionID
            // therefore leaves no error from the ItemID attempt.
            if (kind == ItemNameKind::EventItemID) engine::Log::Exception("[DebugPanelController] add", e);
        }
    }
}

void DebugPanelController::CopyPlayerRecord() {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    // Parsing and dumping again changes the layout of the JSON, not its data: it comes out
    // indented by four spaces for reading.
    std::string text = nlohmann::json::parse(PlayerDataToJson(*record)).dump(4);
    CallDevService(services.setClipboard, kTypeName, "The clipboard", text);
}

#endif
