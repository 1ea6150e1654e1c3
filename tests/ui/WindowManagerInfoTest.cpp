// The manager's own way to the information window reaches the same window,
// with every argument in its place.
#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/dialogs/WInfo.h"

namespace {

class WindowManagerInfoTest : public WindowTest {
protected:
    // The base constructor has already built the engine and the manager when the templates are
    // registered.
    WindowManagerInfoTest() { RegisterDialogTemplates(); }
};

TEST_F(WindowManagerInfoTest, ShowInfoOpensTheInfoWindowWithItsArguments) {
    int confirmed = 0;
    // The message comes before the title in the argument list, and the checks on both texts would
    // catch a swap.
    WInfo* info = manager->ShowInfo("Start over?", "Reset", "Do it", [&] { ++confirmed; }, false);
    // Stops the test here on null, since the lines below read through info.
    ASSERT_NE(info, nullptr);
    Seconds(0.4f);
    EXPECT_TRUE(manager->IsWindowCurrentlyActive("WInfo"));
    EXPECT_EQ(info->txtTitle->text, "Reset");
    EXPECT_EQ(info->txtMessage->text, "Start over?");
    EXPECT_FALSE(info->negativeButton->gameObject()->activeSelf()) << "negButtonActive false hides the close button";
    // Pressing runs the given action and leaves the window open; a caller that wants it closed has
    // to do so in the action.
    ASSERT_TRUE(info->positiveButton->Press());
    Seconds(0.4f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(manager->currentActiveWindow(), info->gameObject()) << "a given action replaces the closing";
}

// The counterpart with no action given: here the same button closes the window.
TEST_F(WindowManagerInfoTest, MessageDialogIsShownByThisManager) {
    WInfo* info = manager->CreateAndShowMessageDialog("Saving...", true, false);
    ASSERT_NE(info, nullptr);
    Seconds(0.4f);
    EXPECT_EQ(info->txtMessage->text, "Saving...");
    // The controller must point back to the manager that showed it, since its closing goes through
    // that manager.
    EXPECT_EQ(info->gameObject()->GetComponent<WindowController>()->manager.Get(), manager);
    ASSERT_TRUE(info->positiveButton->Press());
    Seconds(0.4f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}

}  // namespace
