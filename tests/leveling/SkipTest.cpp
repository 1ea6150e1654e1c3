/*
 * Follows a skip from the filling gauge to the charge in the player's record. The gauge arithmetic
 * and the window's texts and price check are tested first as plain values, without a game. The
 * SkipWorld tests then start a game on a scene with the skip button: a full gauge unlocks the
 * button, the button opens the window and stops time, and "yes" charges the record and moves on to
 * the next level. A recorder installed by the fixture collects the level events in order. The save
 * must be written before the scene loads.
 */
#include <memory>
#include <string>
#include <vector>

#include "CoreTestFixture.h"
#include "economy/LevelingManager.h"
#include "economy/SkipController.h"
#include "economy/WSkipMiniGame.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/SceneID.h"
#include "platform/AnalyticsLevelEvents.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

TEST(SkipGauge, FillsInThirtySecondsOfPlayOrSixtyInChallengeAndStopsExactlyAtFull) {
    struct Case {
        float ratio, seconds;
        bool full;
    };
    // The ratio stretches the thirty seconds: 2 gives 60 and 0.1 gives 3. The cases lie half a
    // second before full or 0.05 s after it, a few frames that absorb the rounding from adding up
    // 1/60 so often.
    const Case cases[] = {{1, 29.5f, false}, {1, 30.05f, true}, {2, 59.5f, false}, {2, 60.05f, true}, {0.1f, 3.05f, true}};
    for (const Case& c : cases) {
        SkipGauge gauge{0, c.ratio};
        const int frames = static_cast<int>(c.seconds * 60);
        for (int i = 0; i < frames; ++i) gauge.Advance(1.0f / 60);
        EXPECT_EQ(gauge.Full(), c.full) << c.ratio << " after " << c.seconds << " s";
        EXPECT_LE(gauge.fill, 1.0f);
        // An exact comparison works only because the fill is clamped; a bare sum of 1/60 steps
        // would hardly land on 1.
        if (c.full) EXPECT_EQ(gauge.fill, 1.0f) << "clamped, not a hair below or above";
    }
    SkipGauge paused{0.5f, 1};
    paused.Advance(0);  // time scale 0
    EXPECT_EQ(paused.fill, 0.5f);
}

TEST(SkipTexts, ThreeFreeSkipsCountDownThenGemsAreAskedAndFourGemsAreTooFew) {
    engine::Localization::Instance().LoadFromResources();
    engine::Localization::Instance().SetLanguage("EN");
    const std::string free[] = {"3", "2", "1"};
    // The argument is the number of skips already used, so 0, 1 and 2 leave 3, 2 and 1, and each
    // can be taken with no gems at all.
    for (int used = 0; used < 3; ++used) {
        EXPECT_NE(WSkipMiniGame::Description(used).find(free[used] + " free skips"), std::string::npos)
            << WSkipMiniGame::Description(used);
        EXPECT_EQ(WSkipMiniGame::YesCaption(used), "Yes");
        EXPECT_TRUE(WSkipMiniGame::CanPay(used, 0));
    }
    EXPECT_EQ(WSkipMiniGame::Description(3), engine::Localization::Instance().Translate("confirm_skip_with_gem"));
    EXPECT_EQ(WSkipMiniGame::YesCaption(3), "Skip <sprite name=\"gem\"> -5");
    EXPECT_FALSE(WSkipMiniGame::CanPay(3, 4));
    // Exactly five gems are enough, and after seven skips the price is still no higher.
    EXPECT_TRUE(WSkipMiniGame::CanPay(7, 5));
}

// A started game on a mini-game screen that carries the skip button.
class SkipWorld : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterDialogTemplates();
        RegisterGameTemplates();
        LevelAnalytics::Set(analytics);
        engine::Time::timeScale = 1;
        // An empty builder is enough here: the scene can be loaded by number without setting up a
        // real round.
        eng->Scenes().Register(static_cast<int>(SceneID::HiddenObjectScene), "HiddenObjectScene", [] {});
        eng->Scenes().Register(static_cast<int>(SceneID::Match3Scene), "Match3Scene", [] {
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
            engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
            engine::Resources::Instantiate("AllScene/SkipButton", canvas->gameObject());
        });
    }
    void TearDown() override {
        // The recorder, the time scale and the level mode are static and would otherwise carry
        // over into the next test.
        LevelAnalytics::Set(nullptr);
        engine::Time::timeScale = 1;
        LevelingManager::levelMode = LevelingManager::LevelMode::Story;
        CoreWorld::TearDown();
    }
    void StartOn(const std::function<void(PlayerData&)>& change) {
        WriteSave(change);
        eng->Scenes().LoadScene(static_cast<int>(SceneID::Match3Scene));
        Frames(2);
    }
    // The extra frame makes up for the cut fraction, so at least the asked time passes: 29 s is
    // 1741 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
    static PlayerData& Record() { return *SaveManager::playerData(); }
    // The free skips used up; set after start-up, since a new day gives them back.
    void OpenWindowAtLevel4With(int gems) {
        StartOn([gems](PlayerData& r) {
            r.currentLevelPlayed = 4;
            r.totalGems = gems;
        });
        // Three used skips make the next one the first that costs gems.
        Record().skipMinigameCount = 3;
        WindowManager::Instance()->ShowWindow("AllScene/WSkipMiniGame");
        Frames(2);
    }
    static engine::Button* SkipButton() {
        engine::GameObject* o = engine::GameObject::Find("SkipButton", false);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    static WSkipMiniGame* OpenWindow() {
        engine::GameObject* top = WindowManager::Instance()->currentActiveWindow();
        // Null when no window is open and also when the top one is of another kind, so a null
        // result means the skip window isn't on top.
        return top ? top->GetComponent<WSkipMiniGame>() : nullptr;
    }
    std::shared_ptr<RecordingLevelAnalytics> analytics = std::make_shared<RecordingLevelAnalytics>();
};

TEST_F(SkipWorld, TheButtonUnlocksWhenTheGaugeIsFullAndOpensTheWindowThatHoldsTheGame) {
    StartOn([](PlayerData& r) { r.currentLevelPlayed = 4; });
    ASSERT_NE(SkipButton(), nullptr);
    EXPECT_FALSE(SkipButton()->interactable);
    // 1741 frames plus the 2 from StartOn stay under the 1800 that fill the gauge; the 73 frames
    // of the later 1.2 s go past it.
    Seconds(29);
    EXPECT_FALSE(SkipButton()->interactable);
    // Press() reports whether the click went through, so a button that isn't interactable returns
    // false.
    EXPECT_FALSE(SkipButton()->Press());
    Seconds(1.2f);
    EXPECT_TRUE(SkipButton()->interactable);
    EXPECT_EQ(engine::GameObject::Find("SkipButton/Fill", false)->GetComponent<engine::Image>()->fillAmount, 1.0f);

    EXPECT_TRUE(SkipButton()->Press());
    Frames(2);
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_NE(DialogKit::ButtonLabel(OpenWindow()->yesButton.Get())->text, "");
    OpenWindow()->OnButtonClick("no");
    // Closing takes time, and it has to go on although the time scale is 0 at this moment.
    Seconds(1);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the game goes on once the window has closed";
}

TEST_F(SkipWorld, APaidSkipChargesOnceCountsTheLevelAndStartsTheNextEvenWhenYesIsTappedTwice) {
    OpenWindowAtLevel4With(12);
    WSkipMiniGame* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Both taps land before the scene change takes the window away.
    window->OnButtonClick("yes");
    window->OnButtonClick("yes");
    // 12 - 5 = 7. A second charge would leave 2 gems, 5 used skips and level 6, so these three
    // checks together show that the second tap did nothing.
    EXPECT_EQ(Record().totalGems, 7);
    EXPECT_EQ(Record().skipMinigameCount, 4);
    EXPECT_EQ(Record().currentLevelPlayed, 5);
    // Level 4 is reported complete before level 5 is reported started, and each only once.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_complete(4)", "level_start(5)"}));
    EXPECT_TRUE(Singleton<Core>::Instance()->isLoadingScene) << "level 5 loads";
}

TEST_F(SkipWorld, WithFourGemsTheFourthSkipCannotBeTaken) {
    OpenWindowAtLevel4With(4);
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(OpenWindow()->yesButton->gameObject()->GetComponent<engine::Image>()->sprite.name, "ui_button_red");
    // The red button can still be tapped, so the click handler has to refuse the skip itself and
    // leave the record and the events untouched.
    OpenWindow()->OnButtonClick("yes");
    EXPECT_EQ(Record().totalGems, 4);
    EXPECT_EQ(Record().currentLevelPlayed, 4);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_NE(OpenWindow(), nullptr) << "the window stays open";
}

}  // namespace
