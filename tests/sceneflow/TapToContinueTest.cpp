// A load that wants a tap shows its prompt and waits; the match-three scene
// always shows the prompt.
#include "SceneFlowFixture.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Text.h"

namespace {

class TapToContinueTest : public SceneFlowWorld {
protected:
    std::string StatusLine(Core& core) {
        return core.loadingController->loadingText->GetComponent<engine::Text>()->GetText();
    }
    // Looked up at the time of the check, so the comparisons hold in whatever language is active.
    static std::string Translation(const char* key) { return engine::Localization::Instance().Translate(key); }
    // Frames until the completion ran, at most `limit`.
    bool RunUntil(const bool& flag, int limit) {
        // The flag comes by reference because the completion sets it while a frame runs; a copy
        // would never change.
        for (int i = 0; i < limit && !flag; ++i) Frames(1);
        return flag;
    }
    // The middle of the 1024 x 600 frame.
    static constexpr engine::Vector2 kCentre{512, 300};
};

// The table separates showing the prompt from waiting for it: match-three without a tap shows the
// prompt, yet must complete on its own.
TEST_F(TapToContinueTest, ThePromptShowsExactlyWhenATapIsWantedOrTheSceneIsMatchThree) {
    struct Case {
        SceneID scene;
        bool tapWanted;
        bool prompt;
    };
    const Case cases[] = {
        {SceneID::DecorScene, false, false},
        {SceneID::DecorScene, true, true},
        {SceneID::HiddenObjectScene, true, true},
        {SceneID::Match3Scene, false, true},
        {SceneID::Match3Scene, true, true},
    };
    Core* core = StartCore();
    for (const Case& c : cases) {
        SCOPED_TRACE(SceneName(c.scene) + (c.tapWanted ? " with a tap" : " without a tap"));
        bool completed = false;
        core->LoadScene(c.scene, [&](const std::any&) { completed = true; }, {}, true, c.tapWanted);
        EXPECT_EQ(StatusLine(*core), Translation("loading_txt"));
        if (c.tapWanted) {
            // 120 frames without a completion show that the load really waits; the same limit is
            // enough once the tap has come.
            EXPECT_FALSE(RunUntil(completed, 120));  // the curtain stays down, waiting
            EXPECT_TRUE(core->loadingController->IsDoneTweenIn());
            EXPECT_EQ(StatusLine(*core), Translation("tap_to_continue"));
            Tap(kCentre);
        }
        // Without a wanted tap, this must succeed with no input at all. Stopping on failure
        // matters, since a load still running would swallow the next case's request.
        ASSERT_TRUE(RunUntil(completed, 120));
        Frames(30);  // the prompt's fade has ended either way
        EXPECT_EQ(StatusLine(*core) == Translation("tap_to_continue"), c.prompt);
        ASSERT_TRUE(FinishLoad(*core));
        EXPECT_EQ(ActiveSceneName(), SceneName(c.scene));
    }
}

TEST_F(TapToContinueTest, ATapWhileTheCurtainClosesCountsForTheWaitOfThatLoad) {
    Core* core = StartCore();
    bool completed = false;
    core->LoadScene(SceneID::HiddenObjectScene, [&](const std::any&) { completed = true; }, {}, true, true);
    Frames(3);
    // Makes sure the tap below falls into the closing phase; with the curtain already down this
    // would be the ordinary wait.
    ASSERT_FALSE(core->loadingController->IsDoneTweenIn());
    Tap(kCentre);
    // No second tap is sent, so the early one must have been remembered until the load asked for
    // it.
    EXPECT_TRUE(RunUntil(completed, 120));
    ASSERT_TRUE(FinishLoad(*core));
    EXPECT_FALSE(core->loadingController->mouseClicked);  // used up by the load
}

TEST_F(TapToContinueTest, ATapOutsideALoadOnlyClicks) {
    Core* core = StartCore();
    // Shown by hand, since no load is running to bring up the screen that takes the tap.
    core->loadingScreen->SetActive(true);
    engine::SoundManager::Instance().ClearPlayed();
    Tap(kCentre);
    // A tap remembered here would let the next load that wants one go on without waiting.
    EXPECT_FALSE(core->loadingController->mouseClicked);
    const auto& played = engine::SoundManager::Instance().PlayedSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "button_click"), played.end());
}

}  // namespace
