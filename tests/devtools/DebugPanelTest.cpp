// The developer panel: its option lists, switches, "add" control and the
// paged on-screen log.
#ifdef DWELLORY_DEVELOPMENT

#include "DevToolsFixture.h"
#include "game/devtools/DebugPanelController.h"
#include "game/devtools/DebugPanelOptions.h"
#include "flow/start/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

// Exercises the developer panel through its public controls and compares the recorded service
// calls, the settings and the log text. The fixture swaps the panel's services for lambdas that
// append a short text to one shared list, so a test sees both what was called and in which order.
// Choosing an option, typing an amount and pressing "add" leads to such a call or to a logged
// exception. The on-screen log is tested hidden and shown, since it is trimmed and paged
// differently in the two states.
struct Recorded {
    std::vector<std::string> calls;
};

// The panel's toggles write static settings, so five of them are saved before the panel exists and
// restored in the destructor.
class PanelTest : public DevToolsTest {
protected:
    PanelTest() {
        saved = {Settings::showTutorials, Settings::unlockAllFeatures, Settings::testIapAndAds, Settings::testHOScene,
                 Settings::testHOMode};
        root = engine::Resources::Instantiate("AllScene/Debug Panel");
        panel = root->GetComponent<DebugPanelController>();
        DevToolServices& s = panel->services;
        // Clearing first drops whatever hooks the panel came with; s is a reference, so the
        // assignments below land in the panel itself.
        s = {};
        s.playSound = [this](const std::string& n) { rec.calls.push_back("sound " + n); };
        s.addCoins = [this](double a) { rec.calls.push_back("coins " + std::to_string(a)); };
        s.addGems = [this](int a) { rec.calls.push_back("gems " + std::to_string(a)); };
        s.addExperience = [this](int a) { rec.calls.push_back("exp " + std::to_string(a)); };
        s.showWindow = [this](const std::string& w) { rec.calls.push_back("window " + w); };
        // The flag is read at call time, so a test can start a dialogue midway by setting it.
        s.isDialogueRunning = [this] { return dialogueRunning; };
        s.endDialogue = [this] { rec.calls.push_back("end dialogue"); };
        // A name's position in its list is the value handed to addItem: "ActionCam" is 1 in the
        // first list, "SummerSet" 0 in the second.
        s.itemNames = [](ItemNameKind kind) -> std::vector<std::string> {
            if (kind == ItemNameKind::ItemID) return {"Teapot", "ActionCam"};
            if (kind == ItemNameKind::ItemCollectionID) return {"SummerSet"};
            return {"Pumpkin"};
        };
        s.addItem = [this](ItemNameKind kind, int value) {
            rec.calls.push_back("item " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(value));
        };
        Frames();
        // Calls made during start-up are dropped so that tests can compare the whole list.
        rec.calls.clear();
    }
    ~PanelTest() override {
        // The order must match the tuple built in the constructor: all five are bools, so a swap
        // would compile and restore the wrong switches.
        std::tie(Settings::showTutorials, Settings::unlockAllFeatures, Settings::testIapAndAds, Settings::testHOScene,
                 Settings::testHOMode) = saved;
    }
    static std::vector<std::string> Texts(const engine::Dropdown& d) {
        std::vector<std::string> out;
        for (auto& o : d.options) out.push_back(o.text);
        return out;
    }
    // The option is chosen before the text is set because choosing fills in a default amount,
    // which would overwrite the input. An unknown option leaves the earlier choice in place.
    void ChooseAdd(const std::string& option, const std::string& input) {
        auto& opts = panel->addItemDropdown->options;
        for (int i = 0; i < static_cast<int>(opts.size()); ++i)
            if (opts[i].text == option) panel->addItemDropdown->SetValue(i);
        panel->addItemInput->SetText(input);
        panel->OnButtonClick("add");
    }

    std::tuple<bool, bool, bool, bool, bool> saved;
    engine::GameObject* root = nullptr;
    DebugPanelController* panel = nullptr;
    Recorded rec;
    bool dialogueRunning = false;
};

}  // namespace

TEST_F(PanelTest, TestDropDownsStartAtTheEmptyOptionAndOverrideNothing) {
    // The empty entry comes first, so the index equals the scene number: index 15 is "HO15".
    std::vector<std::string> scenes{""};
    for (int i = 1; i <= 15; ++i) scenes.push_back("HO" + std::to_string(i));
    EXPECT_EQ(Texts(*panel->dropDownTestScene), scenes);
    EXPECT_EQ(Texts(*panel->dropDownTestScenePack), (std::vector<std::string>{"", "A", "B", "C"}));
    EXPECT_EQ(Texts(*panel->dropDownTestMode),
              (std::vector<std::string>{"", "SP", "CP", "CS", "BP", "CW", "MP", "CA", "EP", "FP"}));
    EXPECT_EQ(panel->dropDownTestScene->value(), 0);
    EXPECT_EQ(panel->TestSceneOverride(), "");
    EXPECT_EQ(panel->TestScenePackOverride(), "");
    // Unlike the other two, the mode override is not empty before a choice is made.
    EXPECT_EQ(panel->TestModeOverride(), "CP");

    panel->dropDownTestScene->SetValue(15);
    panel->dropDownTestScenePack->SetValue(2);
    // Counting the empty entry as 0, index 8 is "EP".
    panel->dropDownTestMode->SetValue(8);
    EXPECT_EQ(panel->TestSceneOverride(), "HO15");
    EXPECT_EQ(panel->TestScenePackOverride(), "B");
    EXPECT_EQ(panel->TestModeOverride(), "EP");
}

TEST_F(PanelTest, TogglesStartFromTheSwitchesAndWriteThem) {
    EXPECT_EQ(panel->tutorialToggle->isOn(), Settings::showTutorials);
    EXPECT_EQ(panel->testHOSceneToggle->isOn(), Settings::testHOScene);
    // Flipping the current value guarantees a change whatever the switch started as.
    panel->testHOSceneToggle->SetIsOn(!Settings::testHOScene);
    EXPECT_EQ(Settings::testHOScene, panel->testHOSceneToggle->isOn());
    panel->unlockFeaturesToggle->SetIsOn(true);
    EXPECT_TRUE(Settings::unlockAllFeatures);

    // Turning tutorials off ends the dialogue on screen, and only then.
    panel->tutorialToggle->SetIsOn(true, false);
    // Three direct calls: off without a dialogue, on with one, off with one. Just the last may end
    // it.
    panel->OnTutorialToggleChanged(false);
    EXPECT_TRUE(rec.calls.empty());
    dialogueRunning = true;
    panel->OnTutorialToggleChanged(true);
    EXPECT_TRUE(rec.calls.empty());
    panel->OnTutorialToggleChanged(false);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"end dialogue"});
    EXPECT_FALSE(Settings::showTutorials);
}

TEST_F(PanelTest, AddGrantsByTheChosenOptionAndRejectsTextThatIsNoNumber) {
    EXPECT_EQ(panel->addItemInput->text(), DefaultAddAmount(panel->addItemDropdown->options[0].text));
    engine::LogCapture capture;
    ChooseAdd("Money", "1000.5");
    ChooseAdd("Gem", "100");
    ChooseAdd("Experience", "50");
    ChooseAdd("Review App", "");
    // The whole text has to be a number, so "12abc" is refused rather than read as 12.
    ChooseAdd("Gem", "12abc");
    ChooseAdd("Money", "");
    // The click sound comes before the input is judged, so six presses give six sounds but four
    // effects. "Review App" needs no amount and accepts empty text. std::to_string prints six
    // decimals, hence "1000.500000".
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"sound button_click", "coins 1000.500000", "sound button_click",
                                                   "gems 100", "sound button_click", "exp 50", "sound button_click",
                                                   "window Decor/WReviewApp", "sound button_click",
                                                   "sound button_click"}));
    // One for "12abc" and one for the empty Money amount.
    EXPECT_EQ(capture.Texts(engine::LogType::Exception).size(), 2u);

    // Choosing an option fills in its default amount.
    panel->addItemDropdown->SetValue(1);
    EXPECT_EQ(panel->addItemInput->text(), DefaultAddAmount(panel->addItemDropdown->options[1].text));
}

TEST_F(PanelTest, AnItemNameIsFoundInAnyCaseThroughTheThreeNameLists) {
    engine::LogCapture capture;
    ChooseAdd("Item Collection", "actioncam");
    ChooseAdd("Item Collection", "SUMMERSET");
    ChooseAdd("Item Collection", "pumpkin");
    ChooseAdd("Item Collection", "nothing");
    // The first number is the list that matched, the second the position in it: "actioncam" is
    // found in list 0 at 1, "pumpkin" in list 2 at 0. "nothing" leaves just its click sound.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"sound button_click", "item 0 1", "sound button_click", "item 1 0",
                                                   "sound button_click", "item 2 0", "sound button_click"}));
    ASSERT_EQ(capture.Texts(engine::LogType::Exception).size(), 1u);
    EXPECT_TRUE(capture.Contains("'nothing'"));
}

TEST_F(PanelTest, ToggleWhileThePanelSlidesDoesNothing) {
    panel->OnButtonClick("toggle");
    // IsIn() already tells the target side when the slide begins; IsMoving() tells whether it has
    // got there.
    EXPECT_TRUE(panel->debugPanelPC->IsIn());
    EXPECT_TRUE(panel->debugPanelPC->IsMoving());
    panel->OnButtonClick("toggle");  // still sliding in
    EXPECT_TRUE(panel->debugPanelPC->IsIn());
    // Thirty frames of 1/60 s give the slide half a second to finish.
    Frames(30);
    EXPECT_FALSE(panel->debugPanelPC->IsMoving());
    panel->OnButtonClick("toggle");
    EXPECT_FALSE(panel->debugPanelPC->IsIn());
    Frames(30);
    EXPECT_FALSE(panel->debugPanelPC->gameObject()->activeSelf());
}

TEST_F(PanelTest, AHiddenLogNeverHoldsMoreThanItsCap) {
    panel->debugTextMaxCharacterCount = 100;
    // Ten lines of 7 characters and forty of 8 make 390, well over the cap of 100, so the oldest
    // text has to go.
    for (int i = 0; i < 50; ++i) panel->AppendOverlayDebugText("line " + std::to_string(i));
    EXPECT_EQ(panel->debugText.size(), 100u);
    EXPECT_EQ(panel->debugText.substr(panel->debugText.size() - 8), "line 49\n");
}

TEST_F(PanelTest, AShownLogPagesThroughItsLinesWithinTheEnds) {
    panel->OnButtonClick("debug_text");
    Frames(30);
    ASSERT_TRUE(panel->IsOverlayDebugTextShown());
    for (int i = 0; i < 200; ++i) panel->AppendOverlayDebugText("entry " + std::to_string(i));
    const int pages = panel->PageCount();
    // More than two pages means there is a middle page to pass through.
    ASSERT_GT(pages, 2);
    // Appending to a shown log keeps the view on the newest page.
    EXPECT_EQ(panel->CurrentPage(), pages - 1);
    EXPECT_NE(panel->overlayDebugText->text.find("entry 199"), std::string::npos);
    panel->OverlayDebugTextNextPage();  // already on the last page
    EXPECT_EQ(panel->CurrentPage(), pages - 1);
    // Reaching page 0 takes pages - 1 steps; the four extra ones must stop there.
    for (int i = 0; i < pages + 3; ++i) panel->OverlayDebugTextPrevPage();
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_EQ(panel->overlayDebugText->text.rfind("entry 0\n", 0), 0u);
}

TEST_F(PanelTest, AShownLogCutsItsOldestPageOnceOverTheCap) {
    panel->OnButtonClick("debug_text");
    Frames(30);
    panel->debugTextMaxCharacterCount = 2000;
    std::size_t longest = 0;
    // The entries add up to 3890 characters against a cap of 2000, so trimming must happen. The
    // peak is tracked after each append because the final size would not show an earlier
    // overshoot.
    for (int i = 0; i < 400; ++i) {
        panel->AppendOverlayDebugText("entry " + std::to_string(i));
        longest = std::max(longest, panel->debugText.size());
    }
    // Over by less than one page, never by more.
    EXPECT_LT(longest, 2000u + 600u);
    EXPECT_NE(panel->debugText.find("entry 399"), std::string::npos);
    // The newline keeps "entry 1" from matching "entry 10" or "entry 199".
    EXPECT_EQ(panel->debugText.find("entry 1\n"), std::string::npos);
}

#endif
