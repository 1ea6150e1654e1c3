// The scene side's own rules: the round timer, when a round is over, the
// find sound, the hint picks, the memorise layout, the results' numbers and
// the pause window in the first tutorial round.
#include <gtest/gtest.h>

#include "hidden_object/rules/HOPlayRules.h"

namespace {

// Each row after the first sets a single reason to stop, so every hold must be enough by itself.
// The paused and disabled flags live on the timer, while the other holds are passed in with each
// tick.
TEST(HORoundTimer, CountsOnlyWhileNothingHoldsIt) {
    struct Case {
        const char* what;
        bool paused, disabled;
        HORoundTimer::Holds holds;
        float left;
    };
    const Case cases[] = {
        {"running", false, false, {}, 9},
        {"paused", true, false, {}, 10},
        {"relaxed play", false, true, {}, 10},
        {"express hint", false, false, {true, false, false, false}, 10},
        {"dialogue line", false, false, {false, true, false, false}, 10},
        {"window open", false, false, {false, false, true, false}, 10},
        {"curtain up", false, false, {false, false, false, true}, 10},
    };
    for (const Case& c : cases) {
        HORoundTimer t;
        // No action is needed: one tick takes the time from 10 to 9 at most and never reaches the
        // run-out.
        t.Init(10, {}, 1);
        t.paused = c.paused;
        t.disabled = c.disabled;
        t.Tick(1, c.holds);
        EXPECT_FLOAT_EQ(t.timeLeft, c.left) << c.what;
    }
}

TEST(HORoundTimer, CallsTimesUpOncePerRunEvenWhenHeld) {
    int calls = 0;
    HORoundTimer t;
    t.Init(1, [&] { ++calls; }, 1);
    // 1 - 1.5 leaves -0.5. Tick checks for the run-out before it takes time away, so the call
    // comes with the following tick.
    t.Tick(1.5f, {});
    EXPECT_EQ(calls, 0) << "called in the first frame below zero, not the frame that got there";
    t.paused = true;
    t.Tick(0.1f, {});
    // The run-out check also comes before the pause check, which is why the paused tick still
    // makes the call. After that calledTimesUp blocks any repeat.
    EXPECT_EQ(calls, 1) << "a pause does not hold the run-out";
    for (int i = 0; i < 5; ++i) t.Tick(0.1f, {});
    EXPECT_EQ(calls, 1);
    EXPECT_LT(t.timeLeft, 0);
    const float stuck = t.timeLeft;
    t.paused = false;
    t.Tick(1, {});
    EXPECT_FLOAT_EQ(t.timeLeft, stuck) << "no more time is taken once it ran out";

    // ResetTimer clears calledTimesUp along with setting the time, so the next run-out counts as
    // new: 0.5 - 1 is below zero, and the short tick after it makes the second call.
    t.ResetTimer(0.5f);
    EXPECT_FLOAT_EQ(t.timeLeft, 0.5f);
    EXPECT_FALSE(t.calledTimesUp);
    t.Tick(1, {});
    t.Tick(0.01f, {});
    EXPECT_EQ(calls, 2) << "a restarted timer can run out again";

    // A second Init restarts the bar but does not call the action again in a run that already had it.
    t.Init(1, [&] { ++calls; }, 1);
    // The second run-out had set the flag again, and Init leaves it alone. Use ResetTimer, not
    // Init, when the action has to fire once more.
    EXPECT_TRUE(t.calledTimesUp);
    t.Tick(2, {});
    t.Tick(0.01f, {});
    EXPECT_EQ(calls, 2);
}

TEST(HOPlayRules, ClickClipStaysWithinTheSevenClips) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 5}, {7, 6}, {8, 6}, {40, 6}};
    // The index is the number found minus one, held between 0 and 6. Nothing found shares clip 0
    // with the first find, and from the seventh find on clip 6 repeats.
    for (auto [found, clip] : cases) EXPECT_EQ(HOPlayRules::ClickClipIndex(found), clip) << found << " found";
}

// The values of a check stand for time up, customers still owed, names left, customers still in
// and coins waiting, in that order.
TEST(HOPlayRules, RoundEndsWhenNothingIsLeftToSendOrCollect) {
    using E = HOPlayRules::EndCheck;
    struct Case {
        const char* what;
        E check;
        bool sendNobody, over;
    };
    const Case cases[] = {
        {"customers owed and names left", {false, 3, true, 2, 0}, false, false},
        {"all served, one still in", {false, 0, true, 1, 0}, true, false},
        {"all served, a coin waits", {false, 0, true, 0, 1}, true, false},
        {"all served, all gone", {false, 0, true, 0, 0}, true, true},
        {"time up, one waiting", {true, 4, true, 1, 0}, true, false},
        {"time up, nobody left", {true, 4, true, 0, 0}, true, true},
        // Names ran out with customers still owed: without this the round hangs.
        {"names ran out, customers owed", {false, 5, false, 0, 0}, true, true},
        {"names ran out, one still in", {false, 5, false, 1, 0}, true, false},
    };
    for (const Case& c : cases) {
        // Nobody is sent once time is up, nothing is owed or the names are gone; any one of the
        // three is enough.
        EXPECT_EQ(HOPlayRules::NoCustomerToSend(c.check), c.sendNobody) << c.what;
        // The round is over only if, on top of that, no customer is still in and no coin waits.
        // With all served, one coin left keeps it going.
        EXPECT_EQ(HOPlayRules::RoundOver(c.check), c.over) << c.what;
    }
}

TEST(HOPlayRules, HintPicksSkipWhatWasFoundMeanwhile) {
    engine::Random random(7);
    // Five candidates, the first three found while the field zoomed out.
    auto wanted = [](int i) { return i >= 3; };
    for (int round = 0; round < 20; ++round) {
        // The filter is asked when the picks are made, not when the candidates were gathered, so
        // finds made in between drop out. The pick is random, hence the twenty rounds.
        std::vector<int> picks = HOPlayRules::PickHintTargets({0, 1, 2, 3, 4}, 1, wanted, random);
        // Stops the test before picks[0] would be read from an empty list.
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_GE(picks[0], 3) << "a found object is never hinted";
    }
    EXPECT_TRUE(HOPlayRules::PickHintTargets({0, 1, 2}, 5, wanted, random).empty()) << "nothing left: refund";
    // Duplicates (two customers wanting one name) are hinted once.
    std::vector<int> picks = HOPlayRules::PickHintTargets({4, 4, 4, 3}, 5, nullptr, random);
    // Without a filter every candidate counts. Five were asked for, but only the two different
    // values 3 and 4 exist, so the list comes back shorter than requested.
    EXPECT_EQ(picks.size(), 2u);
}

// Pictures stand in three columns 180 apart from x -172, with rows 90 apart from y 100. Index 5 is
// the third column of the second row: -172 + 360 = 188 and 100 - 90 = 10. Words use two columns
// 200 apart and rows 50 apart. A last row that is not full is centred: two pictures start at 8 -
// 90 = -82, and a lone word sits at -12, midway between -112 and 88.
TEST(HOPlayRules, MemorizeLayout) {
    struct Case {
        const char* what;
        int i, n;
        bool word;
        float x, y;
    };
    const Case cases[] = {
        {"7 pictures, first", 0, 7, false, -172, 100},
        {"7 pictures, row 2 end", 5, 7, false, 188, 10},
        {"7 pictures, lone last centred", 6, 7, false, 8, -80},
        {"8 pictures, last row of two", 6, 8, false, -82, -80},
        {"6 words, first row", 0, 6, true, -112, 80},
        {"6 words, second column", 1, 6, true, 88, 80},
        {"5 words, lone last centred", 4, 5, true, -12, -20},
    };
    for (const Case& c : cases) {
        const engine::Vector2 p = HOPlayRules::MemorizePosition(c.i, c.n, c.word);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.what;
    }
}

TEST(HOPlayRules, ResultsNumbers) {
    const std::pair<double, double> rewards[] = {{12.5, 24}, {13.5, 28}, {13.4, 26}, {0, 0}, {276.2, 552}};
    // The amount is rounded first and doubled afterwards, with halves going to the even number:
    // 12.5 becomes 12 and pays 24, while 13.5 becomes 14 and pays 28. Doubling first would give 25
    // and 27.
    for (auto [got, total] : rewards) EXPECT_DOUBLE_EQ(HOPlayRules::TotalReward(got), total) << got;
    EXPECT_TRUE(HOPlayRules::ShowNextLevel(1, 0));
    EXPECT_FALSE(HOPlayRules::ShowNextLevel(2, 0)) << "two levels played: only the decor button";
    EXPECT_TRUE(HOPlayRules::ShowNextLevel(3, 4));
    EXPECT_FALSE(HOPlayRules::ShowNextLevel(3, 5)) << "a full stamp card";
    // The bar is full at 50: 5 / 50 = 0.1, and 80 / 50 = 1.6 is held at 1.
    EXPECT_FLOAT_EQ(HOPlayRules::GiftBarValue(5), 0.1f);
    EXPECT_FLOAT_EQ(HOPlayRules::GiftBarValue(80), 1);
}

TEST(HOPauseTutorialGuard, FirstRoundPauseGivesSavingBack) {
    struct Case {
        const char* what;
        int dialogue;
        bool saving, leaving;
        bool restores;
        int dialogueAfter;
        bool savingAfter;
    };
    const Case cases[] = {
        {"tutorial, resumed", 0, false, false, true, 0, false},
        {"tutorial, left for the title", 0, false, true, true, -1, true},
        {"no tutorial", -1, true, false, false, -1, true},
        {"another dialogue", 3, true, true, false, 3, true},
    };
    for (const Case& c : cases) {
        HOPauseTutorialGuard guard;
        // Enter remembers what it was given and returns the dialogue id to use while paused. Only
        // dialogue 0, the tutorial, is replaced by -1.
        const int during = guard.Enter(c.dialogue, c.saving);
        EXPECT_EQ(during, c.dialogue == 0 ? -1 : c.dialogue) << c.what;
        auto restore = guard.Leave(c.leaving);
        ASSERT_EQ(restore.has_value(), c.restores) << c.what;
        // Rows without a restore end here, so their last two columns are not compared.
        if (!restore) continue;
        EXPECT_EQ(restore->dialogueId, c.dialogueAfter) << c.what;
        EXPECT_EQ(restore->savingAllowed, c.savingAfter) << c.what;
        // Leave forgets the stored state once it has handed it back, so a second call cannot
        // overwrite values that have changed since.
        EXPECT_FALSE(guard.Leave(false)) << "restored once";
    }
}

}  // namespace
