// The tutorial player on a small two-event table: what each button and game
// event does to the box, the input block and the record, in what order the
// actions reach the scene controllers, and what happens when a line's
// objects are missing.
#include <climits>

#include "core/RoomID.h"

#include "engine/ui/Image.h"
#include "tests/dialogue/DialogueWorld.h"

using namespace dialogue_testing;

namespace {

// One move of the play-through and the state it must leave behind. The steps share one running
// event, so each expectation rests on the steps before it, and a new step has to fit the state at
// its place.
struct Step {
    const char* what;  // "button1", "skip", or a game event name
    int counter;       // currentDialogueCounter afterwards
    bool running, boxShown, blocked;
    const char* text;  // the box text, when it shows
};

TEST_F(DialogueWorld, AnEventPlaysThroughItsButtonsAndTriggers) {
    engine::GameObject* target = Ui("Target", canvas, {120, 60}, {300, 100});
    passing = {1};
    // An entry is the action, @ and the counter, + or - for the box, then running or idle. So
    // start_round@1-running means that the action arrived at counter 1, with the box already
    // hidden and the event still going.
    std::vector<std::string> actions;
    dialogue->DialogueActionEvent.Subscribe([&](const std::string& a) {
        // What the scene controller finds when the action reaches it.
        actions.push_back(a + "@" + std::to_string(dialogue->currentDialogueCounter) + (BoxShown() ? "+" : "-") +
                          (dialogue->IsShowing() ? "running" : "idle"));
    });
    ASSERT_TRUE(dialogue->CheckForAvailableTutorial(false));
    EXPECT_EQ(analytics, (std::vector<std::string>{"start:First"}));
    EXPECT_EQ(BoxText(), "Hello, Rosa!");
    EXPECT_FALSE(IsSaveDataAllowed());

    const Step steps[] = {
        {"button1", 1, true, true, true, "Two"},
        // Line 3 waits for "ready": the box goes, the block stays.
        {"button1", 1, true, false, true, nullptr},
        {"something_else", 1, true, false, true, nullptr},
        {"ready", 2, true, true, true, "Three"},
        // Hidden before the event's last line: it waits for the next trigger.
        {"tapped", 2, true, false, true, nullptr},
        {"next_ready", 3, true, true, true, "Four"},
        {"button1", -1, false, false, false, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Compared as std::string, because == on two char pointers would compare addresses.
        // Anything that isn't a button press is raised as a game event.
        if (std::string(s.what) == "button1") dialogue->OnButtonClick("button1");
        else dialogue->DialogueEvent.Raise(s.what);
        EXPECT_EQ(dialogue->currentDialogueCounter, s.counter);
        EXPECT_EQ(dialogue->IsShowing(), s.running);
        EXPECT_EQ(BoxShown(), s.boxShown);
        EXPECT_EQ(blocked, s.blocked);
        if (s.text) {
            EXPECT_EQ(BoxText(), s.text);
        }
        if (std::string(s.what) == "ready") {
            EXPECT_TRUE(ArrowShown());
            EXPECT_EQ(released, (std::vector<std::string>{"Target", "Container"}));
        }
        if (std::string(s.what) == "tapped") {
            EXPECT_FALSE(ArrowShown());
            EXPECT_TRUE(released.empty());
        }
    }
    // The next line (or the end) is in place before the action is sent.
    EXPECT_EQ(actions, (std::vector<std::string>{"start_round@1-running", "finish@-1-idle"}));
    EXPECT_TRUE((*Record().dialogueShowed)[0]);
    EXPECT_TRUE(IsSaveDataAllowed());
    EXPECT_EQ(analytics.back(), "complete:First");
    EXPECT_EQ(sounds, std::vector<std::string>(3, "button_click"));
    (void)target;
}

TEST_F(DialogueWorld, GameEventsWithoutARunningEventAreIgnored) {
    EXPECT_FALSE(dialogue->IsShowing());
    dialogue->DialogueEvent.Raise("ready");
    dialogue->DialogueEvent.Raise("tapped");
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(blocked);
}

TEST_F(DialogueWorld, EventsStartInTableOrderOnceUnlessForced) {
    struct Case {
        std::set<int> passing;
        std::vector<bool> shown;
        bool force;
        int started;  // -1: none
    };
    // Force sets aside the shown flags but not the requirements: with both flags set it still
    // starts event 0, with nothing passing it starts none. Event 2 never starts here, as it is
    // left to code and no set holds 3.
    const Case cases[] = {
        {{1, 2}, {false, false}, false, 0},
        {{2}, {false, false}, false, 1},
        {{1, 2}, {true, false}, false, 1},
        {{1, 2}, {true, true}, false, -1},
        {{1, 2}, {true, true}, true, 0},  // replays from its first line
        {{}, {false, false}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case started " << c.started << " force " << c.force);
        // End first, then write the flags, because ending a running event marks it shown. The
        // other way round, the third case would find event 1 marked by the second case's run and
        // start nothing.
        dialogue->EndDialogue();
        passing = c.passing;
        Record().dialogueShowed = c.shown;
        EXPECT_EQ(dialogue->CheckForAvailableTutorial(c.force), c.started >= 0);
        EXPECT_EQ(dialogue->currentDialogueId, c.started);
        if (c.started >= 0) {
            // Event 1 opens with a line of type Note, which is passed over, so it begins at 1.
            EXPECT_EQ(dialogue->currentDialogueCounter, c.started == 0 ? 0 : 1);
        }
    }
    // Nor while one runs, nor with tutorials switched off.
    passing = {1, 2};
    Record().dialogueShowed = std::vector<bool>(2, false);
    dialogue->EndDialogue();
    ASSERT_TRUE(dialogue->CheckForAvailableTutorial(false));
    EXPECT_FALSE(dialogue->CheckForAvailableTutorial(true));
    // This marks event 0 shown, but event 1 still passes and is unshown, so the refusal below can
    // come only from the setting.
    dialogue->EndDialogue();
    Settings::showTutorials = false;
    EXPECT_FALSE(dialogue->CheckForAvailableTutorial(false));
    Settings::showTutorials = true;
}

TEST_F(DialogueWorld, AnEventStartedByCodeIsLeftToItsCode) {
    passing = {3};
    Record().currentRoom = static_cast<int>(RoomID::FrontPorch);
    // Room and flag are both right and force is on, so it is the CHECK_FROM_CODE marker that keeps
    // the scan from starting this event.
    EXPECT_FALSE(dialogue->CheckForAvailableTutorial(true));
    EXPECT_FALSE(dialogue->IsShowing());
    // The direct check reads the list without its marker.
    EXPECT_TRUE(dialogue->ShowDialogueIfMetRequirement(2));
    EXPECT_EQ(dialogue->currentDialogueId, 2);
    EXPECT_EQ(BoxText(), "Six");
    dialogue->EndDialogue();
    // The fixture's list starts with flags for two events, so this one had none at first, and that
    // counted as not shown.
    EXPECT_FALSE(dialogue->ShowDialogueIfMetRequirement(2));  // shown now
}

TEST_F(DialogueWorld, TheRoomAnEventWaitsForIsNamedByItsFailingRequirement) {
    passing = {3};
    Record().currentRoom = static_cast<int>(RoomID::LivingRoom);
    // Flag 3 passes, so force_decor:front_porch is the first requirement to fail, and its argument
    // gives the room returned.
    EXPECT_EQ(dialogue->CheckForForceDecorRoom(2), static_cast<int>(RoomID::FrontPorch));
    passing = {};  // the first failing one is another key
    EXPECT_EQ(dialogue->CheckForForceDecorRoom(2), -1);
    passing = {3};
    Record().currentRoom = static_cast<int>(RoomID::FrontPorch);
    EXPECT_EQ(dialogue->CheckForForceDecorRoom(2), -1);  // nothing fails
}

TEST_F(DialogueWorld, ASecondStartWhileAnEventRunsIsIgnoredAndLogged) {
    dialogue->ShowDialogue(0, 0, false);
    dialogue->OnButtonClick("button1");
    dialogue->ShowDialogue(DialogueID::HOG_Tutorial_1, 0, false);
    EXPECT_EQ(dialogue->currentDialogueId, 0);
    EXPECT_EQ(dialogue->currentDialogueCounter, 1);
    EXPECT_EQ(BoxText(), "Two");
    EXPECT_TRUE(Logged("[DialogueManager] Dialogue 1 not started: dialogue 0 is running"));
}

TEST_F(DialogueWorld, ChallengePlayMarksAnEventThatDoesNotIgnoreItShownWithoutShowingIt) {
    Record().difficultyLevel = 1;
    // The last cell of event 1 is false, so challenge play doesn't run it. Its flag is set all the
    // same, which keeps later unforced checks from offering it.
    dialogue->ShowDialogue(1, 0, false);
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(blocked);
    EXPECT_TRUE((*Record().dialogueShowed)[1]);
    dialogue->ShowDialogue(0, 0, false);  // this one ignores challenge play
    EXPECT_EQ(dialogue->currentDialogueId, 0);
}

TEST_F(DialogueWorld, ALineOfAnotherTypeIsSkippedAndSkipSendsTheLastLinesAction) {
    std::vector<std::string> actions;
    dialogue->DialogueActionEvent.Subscribe([&](const std::string& a) { actions.push_back(a); });
    dialogue->ShowDialogue(1, 0, false);
    EXPECT_EQ(dialogue->currentDialogueCounter, 1);
    EXPECT_EQ(BoxText(), "Six");
    EXPECT_TRUE(dialogue->skipButton->gameObject()->activeSelf());
    // Line 6 flips the box: the portrait is mirrored, the bubble is not.
    EXPECT_TRUE(dialogue->flippedDisplay);
    EXPECT_EQ(dialogue->characterImg->transform()->localScale.x, -1);
    EXPECT_EQ(dialogue->textboxBG->localScale.x, 1);
    dialogue->OnButtonClick("skip");
    EXPECT_EQ(actions, (std::vector<std::string>{"last_action"}));
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_TRUE((*Record().dialogueShowed)[1]);
}

TEST_F(DialogueWorld, ALineWithoutAButtonWhoseObjectIsMissingEndsTheEvent) {
    dialogue->ShowDialogue(0, 1, false);
    dialogue->OnButtonClick("button1");
    dialogue->DialogueEvent.Raise("ready");  // no "Target" anywhere
    EXPECT_TRUE(Logged("[DialogueManager] Item not found for showing arrow. Item name: Target"));
    EXPECT_TRUE(Logged("[DialogueManager] Nothing to tap for dialogue line 3"));
    EXPECT_FALSE(dialogue->IsShowing());
    EXPECT_FALSE(blocked);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(IsSaveDataAllowed());
}

TEST_F(DialogueWorld, AnInactiveObjectIsNotReleased) {
    Ui("Target", canvas, {120, 60})->SetActive(false);
    engine::GameObject* holder = Ui("Holder", canvas, {10, 10});
    Ui("Target", holder, {120, 60});
    dialogue->ShowDialogue(0, 1, false);
    dialogue->OnButtonClick("button1");
    dialogue->DialogueEvent.Raise("ready");
    EXPECT_TRUE(dialogue->IsShowing());
    // The list holds names: a single Target means that just one of the two was released, and the
    // event still running means that a usable one was found.
    EXPECT_EQ(released, (std::vector<std::string>{"Target", "Container"}));
}

TEST_F(DialogueWorld, ALineAboveWindowsStaysOnTopOfTheOverlay) {
    Ui("Target", canvas, {100, 100});
    Ui("Window", canvas, {100, 100});
    dialogue->ShowDialogue(0, 2, false);
    dialogue->DialogueEvent.Raise("next_ready");  // line 4 is drawn above windows
    EXPECT_EQ(dialogue->gameObject()->GetSiblingIndex(), canvas->childCount() - 1);
    Ui("Another Window", canvas, {100, 100});
    // The new window changes the canvas's children, so the box has to go to the end again.
    // childCount is read afresh because it has grown by one.
    dialogue->RefreshDialogHierarchy();
    EXPECT_EQ(dialogue->gameObject()->GetSiblingIndex(), canvas->childCount() - 1);
}

TEST_F(DialogueWorld, EndingWithNothingRunningOnlyLiftsTheBlock) {
    // Set by hand as a leftover block. Ending must lift it even with no event running, yet report
    // no completion and mark nothing shown.
    blocked = true;
    dialogue->EndDialogue();
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(analytics.empty());
    EXPECT_EQ(*Record().dialogueShowed, (std::vector<bool>{false, false}));
}

TEST_F(DialogueWorld, TheBoxScalesInOnUnscaledTime) {
    engine::Time::timeScale = 0;
    dialogue->ShowDialogue(0, 0, false);
    EXPECT_EQ(dialogue->rectTransform->localScale.x, 0);
    Frames(20);
    // The time scale is static and outlives the test, so it goes back to 1 for the tests that
    // follow.
    engine::Time::timeScale = 1;
    EXPECT_FLOAT_EQ(dialogue->rectTransform->localScale.x, 1);
}

}  // namespace
