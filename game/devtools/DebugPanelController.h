#pragma once
// The developer panel on the top-layer canvas (development builds only):
// toggles for the developer switches, the test drop-downs the level sequence
// and the hidden-object scene read, an "add" control for coins, gems,
// experience and storable items, and buttons for the frame counter, the
// on-screen log and copying the player record.
//
// A release build keeps only the bare type, so the central object's field
// compiles; nothing creates it there.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "flow/devtools/LogOverlay.h"

#ifdef DWELLORY_DEVELOPMENT

#include "game/devtools/DevSlidePanel.h"
#include "game/devtools/DevToolServices.h"
#include "flow/devtools/LogPager.h"
#include "engine/core/GameObject.h"  // the drop-down holds handles to objects
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class DebugPanelController : public engine::ComponentOf<DebugPanelController>,
                             public engine::IButtonClickReceiver,
                             public LogOverlay {
public:
    static constexpr const char* kTypeName = "DebugPanelController";

    DebugPanelController();
    DebugPanelController(const DebugPanelController&) = delete;

    engine::Handle<DevSlidePanel> debugPanelPC;
    engine::Handle<DevSlidePanel> overlayDebugTextPC;
    engine::Handle<engine::Text> overlayDebugText;
    std::string debugText;
    int debugTextMaxCharacterCount = 20000;
    engine::Handle<DevSlidePanel> fpsCounterPC;
    engine::Handle<engine::Toggle> tutorialToggle, unlockFeaturesToggle, testIapAndAdsToggle, testHOSceneToggle,
        testHOModeToggle;
    engine::Handle<engine::Dropdown> addItemDropdown;
    engine::Handle<engine::Dropdown> dropDownTestScene, dropDownTestScenePack, dropDownTestMode;
    engine::Handle<engine::InputField> addItemInput;

    DevToolServices services = DevToolServices::Defaults();

    void Awake() override;
    void Start() override;

    void OnTutorialToggleChanged(bool enable);
    void OnUnlockFeaturesToggleChanged(bool enable);
    void OnTestIapAndAdsToggleChanged(bool enable);
    void OnTestHOSceneToggleChanged();
    void OnTestHOModeToggleChanged();
    void OnAddItemFilterChanged(int idx);
    void OnButtonClick(const std::string& btnName) override;

    // The overrides as their readers take them: the empty text when option 0
    // is chosen; the mode falls back to "CP".
    std::string TestSceneOverride() const;
    std::string TestScenePackOverride() const;
    std::string TestModeOverride() const;

    // The on-screen log.
    void AppendOverlayDebugText(const std::string& text) override;
    void SetOverlayDebugText();
    void OverlayDebugTextNextPage();
    void OverlayDebugTextPrevPage();
    // Slides the log in (the mirror does so on errors and exceptions).
    void ShowOverlayDebugText() override;
    bool IsOverlayDebugTextShown() const;
    int CurrentPage() const { return currentPage; }  // from 0
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    void Add();
    void AddStorableItem(const std::string& name);
    void CopyPlayerRecord();
    void ToggleFpsCounter();
    void ToggleDebugText();
    void ShowPage(int page);
    std::vector<LogPage> LayOutPages() const;

    std::vector<LogPage> pages;
    int currentPage = 0;
};

#else

class DebugPanelController : public engine::ComponentOf<DebugPanelController>, public LogOverlay {
public:
    static constexpr const char* kTypeName = "DebugPanelController";
};

#endif
