// The open and close animations run on unscaled time: windows open and close
// while the game is paused.
#include <algorithm>

#include "WindowFixture.h"

// With timeScale at 0 the animation can move only if it reads unscaled time, so every value
// checked after a Seconds call depends on that.
TEST_F(WindowTest, WindowsOpenAndCloseAtTimeScaleZero) {
    engine::Time::timeScale = 0;
    auto* w = Open("AllScene/WPauseGame");
    auto* controller = ControllerOf(w);
    auto* panel = controller->background.Get();
    auto* slate = controller->upperSlate.Get();
    auto* closeButton = w->Find("Close Button")->transform();
    EXPECT_TRUE(controller->isTweening());
    EXPECT_FLOAT_EQ(panel->localScale.y, 0);
    EXPECT_FLOAT_EQ(slate->anchoredPosition.y, 30);

    // Six frames, 0.1 s: the panel is part way up, while the buttons are still inside their 0.15 s
    // delay.
    Seconds(0.1f);
    EXPECT_GT(panel->localScale.y, 0);
    EXPECT_LT(panel->localScale.y, 1);
    EXPECT_FLOAT_EQ(closeButton->localScale.y, 0) << "the buttons wait 0.15 s";

    // Nine more frames make 0.25 s. Panel and slate are done here, but the delayed buttons need
    // the further 0.15 s below.
    Seconds(0.15f);
    EXPECT_FALSE(controller->isTweening());
    EXPECT_FLOAT_EQ(panel->localScale.y, 1);
    EXPECT_FLOAT_EQ(slate->anchoredPosition.y, kWindowHeight * 0.5f);
    EXPECT_EQ(journal.back(), "event:window_opened");
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(closeButton->localScale.y, 1);

    // A handle tests false once its object is destroyed, which the raw pointer w cannot show.
    engine::Handle<engine::GameObject> h(w);
    controller->CloseWindow(true, true, {});
    Seconds(0.25f);
    EXPECT_EQ(journal.back(), "event:window_closed");
    EXPECT_FALSE(h);
    EXPECT_EQ(engine::Time::time, 0.0) << "game time stood still throughout";
}

TEST_F(WindowTest, ClosingWhileOpeningStopsTheOpenAnimation) {
    auto* w = Open("AllScene/A");
    Seconds(0.05f);
    // Emptying the journal here limits the count below to messages sent after the close began.
    Take();
    manager->CloseActiveWindow();
    Seconds(0.3f);
    auto got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "A:OnWindowOpened"), 0);
    EXPECT_EQ(got.back(), "event:window_closed");
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    (void)w;
}
