/*
 * Drives dialogs built in code through showing, closing, the back key and a missing window, then
 * checks child transforms, active flags and the order of events. Make hooks both dialog events to
 * the shared journal, and completion callbacks add counters, so a test can tell what happened, how
 * often and in what order. Tests step the clock with Seconds or Frames and look between steps,
 * which pins both what has finished and what must still be running.
 */
#include "WidgetFixture.h"
#include "ui/widgets/DialogController.h"

using Quillmoth::UI::DialogController;

class DialogTest : public WidgetTest {
protected:
    // A dialog with a window 400 high holding the animated children.
    DialogController* Make(const std::string& name, bool withWindow = true) {
        engine::GameObject* dialog = Rect(name, {1024, 600});
        if (withWindow) {
            engine::GameObject* window = Rect("window", {500, 400}, dialog);
            // Part looks these children up by name, so the spelling here and in the tests must
            // agree.
            for (const char* child : {"Background", "Title", "lowerSlate", "Close Button", "ActionButtons"})
                Rect(child, {400, 60}, window);
        }
        // The controller joins after the window exists. The windowless test expects its error as
        // soon as Make returns, so the search for a window has run by then.
        auto* d = dialog->AddComponent<DialogController>();
        // The name is captured by value because the handler outlives this call.
        d->openEvent.Subscribe([this, name] { journal.push_back(name + ":open"); });
        d->closedEvent.Subscribe([this, name] { journal.push_back(name + ":closed"); });
        return d;
    }
    // Needs a dialog made with a window, since it goes through d->window without a check.
    static engine::RectTransform* Part(DialogController* d, const char* name) {
        return d->window->Find(name)->rectTransform();
    }
};

TEST_F(DialogTest, ShowPopsOpenOnUnscaledTime) {
    DialogController* d = Make("Dialog");
    d->gameObject()->SetActive(false);
    // With game time frozen, an animation on scaled time would still be at its first pose after
    // 0.22 s.
    engine::Time::timeScale = 0;
    int shown = 0;
    d->Show([&] { ++shown; });
    EXPECT_TRUE(d->gameObject()->activeSelf());
    // No frame has passed yet, so Show itself must have set this starting pose.
    EXPECT_EQ(Part(d, "Background")->localScale, engine::Vector3(1, 0, 1));
    EXPECT_FLOAT_EQ(Part(d, "Title")->anchoredPosition.y, 30);
    EXPECT_FLOAT_EQ(Part(d, "lowerSlate")->anchoredPosition.y, -10);
    Seconds(0.22f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Part(d, "Background")->localScale, engine::Vector3(1, 1, 1));
    // The title and slate end 200 above and below, half of the window's 400 height.
    EXPECT_FLOAT_EQ(Part(d, "Title")->anchoredPosition.y, 200);
    EXPECT_FLOAT_EQ(Part(d, "lowerSlate")->anchoredPosition.y, -200);
    EXPECT_LT(Part(d, "Close Button")->localScale.y, 1);  // the buttons wait 0.15 s
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(Part(d, "Close Button")->localScale.y, 1);
    EXPECT_FLOAT_EQ(Part(d, "ActionButtons")->localScale.y, 1);
    Seconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"Dialog:open"}));
}

TEST_F(DialogTest, CloseHidesThenReopensThePreviousDialogBeforeClosedEvent) {
    DialogController* first = Make("First");
    DialogController* second = Make("Second");
    // Hidden first, so that finding it active later proves the close reopened it.
    first->gameObject()->SetActive(false);
    second->setPrevious(first);
    second->Show();
    Seconds(0.4f);
    // Drops the open event of Second, leaving the journal to the close alone.
    journal.clear();
    int closed = 0;
    second->Close([&] { ++closed; journal.push_back("action"); });
    // The close is still running at 0.1 s and has ended by 0.25 s.
    Seconds(0.1f);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    Seconds(0.15f);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"First:open", "Second:closed", "action"}));
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, BackKeyClosesOnceAndOnlyWhenAllowed) {
    DialogController* d = Make("Dialog");
    d->Show();
    Seconds(0.4f);
    d->SetClosableByPressingBack(false);
    engine::Input::PushKey("escape");
    Frames(1);
    // Long enough for a close to finish, had the key started one.
    Seconds(0.4f);
    EXPECT_TRUE(d->gameObject()->activeSelf());

    d->SetClosableByPressingBack(true);
    engine::Input::PushKey("escape");
    // The frame lets the first press start the close, so the next one arrives while it runs.
    Frames(1);
    // A second press during the close starts it again rather than closing twice.
    engine::Input::PushKey("escape");
    Frames(1);
    Seconds(0.4f);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Dialog:closed"), 1);
}

TEST_F(DialogTest, ShowDuringCloseKeepsTheDialogOpen) {
    DialogController* d = Make("Dialog");
    d->Show();
    Seconds(0.4f);
    d->Close();
    Seconds(0.1f);
    d->Show();
    // Outlasts the interrupted close, whose end would otherwise hide the dialog and raise the
    // closed event.
    Seconds(0.5f);
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_EQ(Part(d, "Background")->localScale, engine::Vector3(1, 1, 1));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Dialog:closed"), 0);
}

TEST_F(DialogTest, WithoutAWindowItWorksUnanimated) {
    engine::LogCapture capture;
    DialogController* d = Make("Plain", false);
    EXPECT_EQ(capture.Texts(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(capture.Contains("DialogController : No Window to be found, there wont be any animation"));
    int shown = 0, closed = 0;
    d->Show([&] { ++shown; });
    // Without a window the callbacks run inside Show and Close, so no time is stepped.
    EXPECT_EQ(shown, 1);
    d->Close([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain:open", "Plain:closed"}));
}
