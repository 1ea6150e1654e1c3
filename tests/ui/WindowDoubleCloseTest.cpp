// A window that is closing ignores a second close: a double tap on a button
// that closes the window with an action must not run the action twice.
#include "WindowFixture.h"

using Strings = std::vector<std::string>;

TEST_F(WindowTest, ASecondCloseOfAClosingWindowIsIgnored) {
    OpenFully("AllScene/A");
    auto* b = OpenFully("AllScene/WConfirmation");
    Take();
    int confirmRuns = 0, otherRuns = 0;
    engine::LogCapture capture;

    manager->CloseActiveWindow(true, [&] { ++confirmRuns; });
    EXPECT_TRUE(ControllerOf(b)->isClosing());
    Frames(2);
    manager->CloseActiveWindow(true, [&] { ++otherRuns; });  // the second tap
    ControllerOf(b)->CloseWindow(false, true, [&] { ++otherRuns; });
    Seconds(0.3f);

    EXPECT_EQ(confirmRuns, 1);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(Take(), (Strings{"WConfirmation:OnWindowDeactivated", "A:OnWindowActivated", "A:OnWindowReactivated",
                               "WConfirmation:OnWindowClosed", "event:window_closed"}));
    EXPECT_TRUE(capture.Texts(engine::LogType::Warning).empty());
    EXPECT_TRUE(manager->IsWindowCurrentlyActive("A")) << "the second close did not reach the window below";
}
