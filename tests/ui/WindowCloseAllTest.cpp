// Closing everything at once, as a scene change does.
#include <algorithm>

#include "WindowFixture.h"
#include "engine/tween/Tweens.h"

using Strings = std::vector<std::string>;

namespace {
int CountOf(const Strings& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}
// Gives the journal's size when the entry is missing, so a less-than check on two indexes proves
// an order only if both entries are known to exist.
int IndexOf(const Strings& journal, const std::string& entry) {
    return static_cast<int>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}
}  // namespace

TEST_F(WindowTest, CloseAllWindowWithThreeWindows) {
    engine::Handle<engine::GameObject> a(OpenFully("AllScene/A"));
    engine::Handle<engine::GameObject> b(OpenFully("AllScene/B"));
    engine::Handle<engine::GameObject> c(OpenFully("AllScene/C"));
    // Drops the messages of the three openings, so the counts below cover the closing alone.
    Take();

    manager->CloseAllWindow();
    auto got = Take();
    EXPECT_TRUE(manager->controllersList.empty());
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_FALSE(BackdropShown());
    // The stack closes from the top: closing C uncovers B, and closing B uncovers A. Each is
    // therefore activated and reactivated once, but not opened again.
    for (const char* w : {"A", "B"}) {
        SCOPED_TRACE(w);
        const std::string name = w;
        EXPECT_EQ(CountOf(got, name + ":OnWindowActivated"), 1);
        EXPECT_EQ(CountOf(got, name + ":OnWindowReactivated"), 1);
        EXPECT_EQ(CountOf(got, name + ":OnWindowOpened"), 0);
    }
    for (const char* w : {"A", "B", "C"}) EXPECT_EQ(CountOf(got, std::string(w) + ":OnWindowClosed"), 1) << w;
    // C and B are each on top when their turn comes, so they are deactivated before they are
    // closed. The counts, checked first, make sure IndexOf finds both entries.
    for (const char* w : {"B", "C"}) {
        SCOPED_TRACE(w);
        const std::string name = w;
        EXPECT_EQ(CountOf(got, name + ":OnWindowDeactivated"), 1);
        EXPECT_LT(IndexOf(got, name + ":OnWindowDeactivated"), IndexOf(got, name + ":OnWindowClosed"));
    }
    // The last window has nothing beneath it to hand over to and gets only its closed message.
    EXPECT_EQ(CountOf(got, "A:OnWindowDeactivated"), 0);
    EXPECT_EQ(CountOf(got, "event:window_closed"), 0) << "closes without animation raise no event";
    // The handles are read a frame later, when the destruction of the closed windows has taken
    // effect.
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

// A scene change kills every tween that is not global without completing it,
// then closes all windows. A window caught in its close animation is off the
// stack already, so closing the stack alone would leave it (and the backdrop)
// on the persistent canvas.
TEST_F(WindowTest, CloseAllWindowFinishesACloseCutShortByASceneChange) {
    engine::Handle<engine::GameObject> a(OpenFully("AllScene/A"));
    engine::Handle<engine::GameObject> b(OpenFully("AllScene/B"));
    int actionRuns = 0;
    manager->CloseWindow(ControllerOf(b.Get()), true, true, [&] { ++actionRuns; });
    // Three frames in, B's close animation is still running and its end has not been handled.
    Seconds(0.05f);
    Take();

    // The kill must come first, as in a scene change. It removes the tween whose end would have
    // finished B's close, so CloseAllWindow has to finish it itself.
    engine::Tweens::KillAll();
    manager->CloseAllWindow();
    auto got = Take();
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_TRUE(manager->controllersList.empty());
    EXPECT_FALSE(BackdropShown());
    // B's interrupted close is finished first, which uncovers A for a moment; then A is closed as
    // the last window, without a deactivation.
    EXPECT_EQ(got, (Strings{"B:OnWindowDeactivated", "A:OnWindowActivated", "A:OnWindowReactivated",
                            "B:OnWindowClosed", "A:OnWindowClosed"}));
    EXPECT_EQ(actionRuns, 0) << "a close stopped by a scene change does not run its caller's action mid-load";
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);

    // The stack works normally afterwards.
    auto* next = OpenFully("AllScene/Next");
    // Opening and closing one more window shows that no trace of the interrupted close is left to
    // block the stack or hold the backdrop.
    EXPECT_EQ(manager->currentActiveWindow(), next);
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_FALSE(BackdropShown());
}

// The counterpart without KillAll: the tween is still alive, so B finishes by itself and its
// action does run, once.
TEST_F(WindowTest, CloseAllWindowLetsARunningCloseAnimationFinish) {
    OpenFully("AllScene/A");
    engine::Handle<engine::GameObject> b(OpenFully("AllScene/B"));
    int actionRuns = 0;
    manager->CloseWindow(ControllerOf(b.Get()), true, true, [&] { ++actionRuns; });
    Seconds(0.05f);

    manager->CloseAllWindow();
    // The list is empty at once, though B is still visible; an empty list does not mean that every
    // window is gone.
    EXPECT_TRUE(manager->controllersList.empty());
    EXPECT_TRUE(BackdropShown()) << "B is still closing over the backdrop";
    Seconds(0.3f);
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_FALSE(BackdropShown());
    EXPECT_FALSE(b);
}

TEST_F(WindowTest, CloseAllWindowSurvivesAWindowDestroyedBehindItsBack) {
    OpenFully("AllScene/A");
    auto* b = OpenFully("AllScene/B");
    // Removes B at once without going through a close of the manager, so CloseAllWindow meets a
    // stack whose top window has vanished. It must still close A and hide the backdrop.
    engine::GameObject::DestroyImmediate(b);
    manager->CloseAllWindow();
    EXPECT_TRUE(manager->controllersList.empty());
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    EXPECT_FALSE(BackdropShown());
}
