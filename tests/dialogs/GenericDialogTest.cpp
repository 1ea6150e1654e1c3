// The generic windows: each data record reaching its texts and buttons, and
// each button's action running once, after the window has closed.
#include "DialogFixture.h"
#include "engine/ui/Image.h"
#include "ui/WConfirmationData.h"
#include "ui/WInfoData.h"
#include "ui/dialogs/InfoDialogs.h"
#include "ui/dialogs/WGameInfo.h"
#include "ui/dialogs/WInfo.h"
#include "ui/dialogs/WRewardInfo.h"

// Opens a new window for each button, since pressing the first one closes it. With no actions
// given, both buttons fall back to closing the window.
TEST_F(DialogTest, ShowInfoWithAMessageOnlyShowsOkAndCloseAndBothClose) {
    for (const char* button : {"ActionButtons/ok", "Close Button/close"}) {
        SCOPED_TRACE(button);
        WInfo* info = ShowInfo(*manager, "Your house looks lovely!");
        ASSERT_NE(info, nullptr);
        engine::GameObject* w = info->gameObject();
        // Lets the opening animation end before anything is pressed; 0.4 seconds are 24 frames.
        Seconds(0.4f);
        EXPECT_FALSE(ActiveAt(w, "Upper Slate/Title Box/Title")) << "no title";
        EXPECT_EQ(TextAt(w, "Background/Message"), "Your house looks lovely!");
        EXPECT_EQ(TextAt(w, "ActionButtons/ok"), "OK");
        EXPECT_TRUE(ActiveAt(w, "Close Button/close"));
        EXPECT_FALSE(ActiveAt(w, "Background/Spinner"));
        ASSERT_TRUE(Press(w, button));
        // Closing is animated as well, so the manager is asked only after these 18 frames.
        Seconds(0.3f);
        EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    }
    ShowInfo(*manager, "Back closes it too");
    Seconds(0.4f);
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}

// With actions given, a press runs the action and leaves the window open. That is why both buttons
// can be pressed one after the other here, without a frame in between.
TEST_F(DialogTest, InfoDataReachesTitleLabelAndActions) {
    int ok = 0, closed = 0;
    WInfo* info = ShowInfo(*manager, "Sure?", "Reset", "Do it", [&] { ++ok; }, true, [&] { ++closed; });
    engine::GameObject* w = info->gameObject();
    Seconds(0.4f);
    EXPECT_EQ(TextAt(w, "Upper Slate/Title Box/Title"), "Reset");
    EXPECT_EQ(TextAt(w, "ActionButtons/ok"), "Do it");
    Press(w, "ActionButtons/ok");
    Press(w, "Close Button/close");
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->currentActiveWindow(), w) << "given actions replace the closing";
    // One click sound for each of the two presses; at least two, so that other uses of the same
    // sound do not matter.
    EXPECT_GE(std::count(sounds.begin(), sounds.end(), "button_click"), 2);
}

// Two settings are kept apart: whether the close button is drawn, and whether the back key may
// close the window. The button is off in both turns and only the second setting changes.
TEST_F(DialogTest, WithoutTheCloseButtonTheBackKeyStillFollowsCloseable) {
    for (bool closeable : {true, false}) {
        SCOPED_TRACE(closeable);
        // The sixth argument hides the close button, the last one is closeable.
        WInfo* info = ShowInfo(*manager, "Hi", "", "", {}, false, {}, false, closeable);
        Seconds(0.4f);
        EXPECT_FALSE(ActiveAt(info->gameObject(), "Close Button/close"));
        PressBack();
        Seconds(0.3f);
        EXPECT_EQ(manager->currentActiveWindow() == nullptr, closeable);
        // In the second turn the window has ignored the back key and is still up, so it is taken
        // down here.
        manager->CloseAllWindow();
    }
}

// A loading window starts with a spinner and no way out, then gets its close button and back key
// once 30 seconds of scaled time have gone by. The test pauses the game halfway to show that clock
// time alone does not count.
TEST_F(DialogTest, ALoadingWindowOpensUpAfterThirtySecondsOfGameTime) {
    int closedByButton = 0;
    // The close button is asked for, and still stays hidden while the window loads; the last
    // argument makes it a loading window.
    WInfo* info = ShowInfo(*manager, "Connecting...", "", "", {}, true, [&] { ++closedByButton; }, true);
    engine::GameObject* w = info->gameObject();
    Seconds(0.4f);
    EXPECT_TRUE(ActiveAt(w, "Background/Spinner"));
    EXPECT_FALSE(ActiveAt(w, "Close Button/close"));
    // Negative angles are clockwise, so the spinner must have turned more than 30 degrees in the
    // first 24 frames.
    const float turned = w->Find("Background/Spinner/img_spinner")->transform()->localRotation;
    EXPECT_LT(turned, -30) << "turns clockwise";
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), w) << "the back key waits too";

    engine::Time::timeScale = 0;
    // Longer than the whole wait, so a timer on unscaled time would have shown the button by now.
    Seconds(31);
    EXPECT_FALSE(ActiveAt(w, "Close Button/close")) << "the wait is game time";
    engine::Time::timeScale = 1;
    // About 0.7 seconds of game time passed before the pause, so these 30 bring the total to about
    // 30.7, just past the limit.
    Seconds(30);
    ASSERT_TRUE(ActiveAt(w, "Close Button/close"));
    Press(w, "Close Button/close");
    EXPECT_EQ(closedByButton, 1);
    // The close button ran the given action and left the window open; the back key, free by now,
    // is what closes it.
    PressBack();
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}

// A plain string can stand in for the data record: the part before the bar is the title, the part
// after it the message. Without a bar the whole string is the message. A third part is dropped
// with a warning, so "A|B|C" shows A and B.
TEST_F(DialogTest, TheTextFormSplitsTitleAndMessage) {
    struct {
        std::string text, title, message;
        bool warns;
    } cases[] = {
        {"Not enough gems|Visit the shop for more.", "Not enough gems", "Visit the shop for more.", false},
        {"Storage is full", "", "Storage is full", false},
        {"A|B|C", "A", "B", true},
        {"|Only a message", "", "Only a message", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture capture;
        engine::GameObject* w = manager->ShowWindow("AllScene/WInfo", c.text);
        Seconds(0.4f);
        EXPECT_EQ(TextAt(w, "Upper Slate/Title Box/Title"), c.title);
        EXPECT_EQ(TextAt(w, "Background/Message"), c.message);
        EXPECT_EQ(capture.Contains("more than two parts"), c.warns);
        // The case with the warning leaves by the close button and the others by ok, so both ways
        // out are tried on windows opened from a string.
        ASSERT_TRUE(Press(w, c.warns ? "Close Button/close" : "ActionButtons/ok"));
        Seconds(0.3f);
        EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    }
}

// The reward list sits on the ordinary information window and is filled after it is shown. Each
// entry is an amount, a space and a reward name.
TEST_F(DialogTest, TheRewardListShowsOneRowPerRewardAndClosedActionRuns) {
    engine::GameObject* w = manager->ShowWindow("AllScene/WInfo", std::string("Well done!|Here is your reward."));
    auto* reward = w->GetComponent<WRewardInfo>();
    int closed = 0;
    reward->closedAction = [&] { ++closed; };
    engine::LogCapture capture;
    // Four entries make three rows, as the package is left out. The name may hold a space: "1 gold
    // chest" ends up with the sprite gold_chest.
    reward->SetRegularItems({"100 money", "2 magnifier", "1 small_package", "1 gold chest"});
    EXPECT_TRUE(capture.Contains("small_package")) << "a package is never parsed: logged and left out";
    auto* list = w->Find("Background/Rewards");
    ASSERT_TRUE(list->activeSelf());
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(TextAt(list->GetChild(0), "Text"), "100");
    EXPECT_EQ(TextAt(list->GetChild(1), "Text"), "2");
    EXPECT_EQ(list->GetChild(2)->Find("Image")->GetComponent<engine::Image>()->sprite.name, "gold_chest");
    EXPECT_TRUE(list->GetChild(0)->Find("Border")->activeSelf());
    EXPECT_FALSE(list->GetChild(2)->Find("Border")->activeSelf()) << "no divider after the last";
    Seconds(0.4f);
    Press(w, "ActionButtons/ok");
    Seconds(0.3f);
    EXPECT_EQ(closed, 1);
}

// A press only picks the action; it runs when the closing has ended, so an action that opens
// another window does not meet this one. The close button picks neither.
TEST_F(DialogTest, ConfirmAndDeclineRunTheirActionOnceAfterClosing) {
    struct {
        const char* button;
        int confirms, declines;
    } cases[] = {{"ActionButtons/confirm", 1, 0}, {"ActionButtons/decline", 0, 1}, {"Close Button/close", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        int confirms = 0, declines = 0;
        engine::GameObject* w = manager->ShowWindow(
            "AllScene/WConfirmation",
            WConfirmationData("Leave the level?", "Your progress will be lost.", "Leave", "Stay", [&] { ++confirms; },
                              [&] { ++declines; }));
        Seconds(0.4f);
        EXPECT_EQ(TextAt(w, "Upper Slate/Title Box/Title"), "Leave the level?");
        EXPECT_EQ(TextAt(w, "Background/Message"), "Your progress will be lost.");
        EXPECT_EQ(TextAt(w, "ActionButtons/confirm"), "Leave");
        EXPECT_EQ(TextAt(w, "ActionButtons/decline"), "Stay");
        ASSERT_TRUE(Press(w, c.button));
        // The result is not checked, as only the counts matter: this tap must not make the action
        // run twice.
        Press(w, c.button);  // a second tap while it closes
        EXPECT_EQ(confirms + declines, 0) << "nothing runs before the window has closed";
        Seconds(0.3f);
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(declines, c.declines);
        EXPECT_EQ(manager->currentActiveWindow(), nullptr);
    }
}

TEST_F(DialogTest, AConfirmationWithoutLabelsKeepsYesAndNo) {
    engine::GameObject* w =
        manager->ShowWindow("AllScene/WConfirmation", WConfirmationData("Quit?", "", "", "", nullptr, nullptr));
    // Read before any frame has run: the labels are in place as soon as ShowWindow returns. Empty
    // strings in the data leave the default words.
    EXPECT_EQ(TextAt(w, "ActionButtons/confirm"), "Yes");
    EXPECT_EQ(TextAt(w, "ActionButtons/decline"), "No");
    Seconds(0.4f);
    Press(w, "ActionButtons/confirm");
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr) << "a missing action just closes";
}

// Unlike the confirmation, this window stays open on a press, so its action runs once for every
// tap. The data gives no text for a second button, and that hides it.
TEST_F(DialogTest, GameInfoButtonsRunWithoutClosingAndAnEmptyTextHidesOne) {
    int first = 0;
    WGameInfoData data;
    data.character = engine::Sprite("char_5");
    data.description = "Find the teapot before I get cold!";
    data.button1Text = "Let's go";
    data.button1Action = [&] { ++first; };
    engine::GameObject* w = manager->ShowWindow("AllScene/WGameInfo", data);
    Seconds(0.4f);
    EXPECT_EQ(TextAt(w, "Background/Message"), "Find the teapot before I get cold!");
    EXPECT_EQ(TextAt(w, "ActionButtons/button1"), "Let's go");
    EXPECT_FALSE(ActiveAt(w, "ActionButtons/button2"));
    EXPECT_EQ(w->GetComponent<WGameInfo>()->character->sprite.name, "char_5");
    Press(w, "ActionButtons/button1");
    Press(w, "ActionButtons/button1");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(manager->currentActiveWindow(), w);
    // The manager finds an open window by its controller type as well, and hands back the same
    // component.
    EXPECT_EQ(manager->GetWindowController<WGameInfo>(), w->GetComponent<WGameInfo>());
}

TEST_F(DialogTest, AMessageDialogWithoutDataStillCloses) {
    // No actions go in, only a message and two flags, so the close button has to fall back to
    // closing the window.
    WInfo* info = CreateAndShowMessageDialog(*manager, "Saving...", true, false);
    ASSERT_NE(info, nullptr);
    Seconds(0.4f);
    EXPECT_EQ(manager->currentActiveWindow(), info->gameObject());
    EXPECT_EQ(TextAt(info->gameObject(), "Background/Message"), "Saving...");
    Press(info->gameObject(), "Close Button/close");
    Seconds(0.3f);
    EXPECT_EQ(manager->currentActiveWindow(), nullptr);
}
