/*
 * Checks how a box moves its shown number towards the stored total. The record is changed first
 * and the box then counts up or down over several frames, so the tests stop shortly before and
 * after the expected end. They also cover changes that arrive during a count, a second box of the
 * same kind, and the life of a temporary box from its first icon to its removal.
 */
#include "engine/tween/Tweens.h"
#include "tests/counters/CountersWorld.h"

namespace {

class CounterWidgetTest : public CountersWorld {};

// The duration is the size of the change divided by 20, limited to one second: 10 takes 0.5 s, 21
// would take 1.05 s and is cut to 1 s, and -10 takes as long as 10.
TEST_F(CounterWidgetTest, TheNumberCountsTwentyASecondAndNeverLongerThanOneSecond) {
    struct Case {
        double change;
        float seconds;  // the count is over by then, and not before
    };
    const Case cases[] = {{10, 0.5f}, {20, 1.0f}, {21, 1.0f}, {500000, 1.0f}, {-10, 0.5f}};
    CoinsPanelController* box = PlaceCoinsBox(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        record->totalCoins = 1000;
        // Jumps to 1000 without counting, so each case starts from the same shown number and only
        // the change sets the duration.
        box->UpdateValueToActualTotalValue();
        record->totalCoins = 1000 + c.change;
        box->UpdateValue();
        // Stops three frames early and then runs five more. For 0.5 s that is frame 27, still
        // counting, and frame 32, finished.
        Frames(static_cast<int>(c.seconds * 60) - 3);
        EXPECT_TRUE(box->tweeningValue());
        EXPECT_NE(box->valueDisplayed, record->totalCoins);
        Frames(5);
        EXPECT_FALSE(box->tweeningValue());
        EXPECT_DOUBLE_EQ(box->valueDisplayed, record->totalCoins);
    }
    // No change: over at once.
    box->UpdateValue();
    EXPECT_FALSE(box->tweeningValue());
}

TEST_F(CounterWidgetTest, AChangeWithoutAnimationDuringACountJumpsToTheTotalWhenTheCountEnds) {
    CoinsPanelController* box = PlaceCoinsBox(true);
    record->totalCoins = 0;
    box->UpdateValueToActualTotalValue();
    core->coinsManager->Add(100, false, {});
    Frames(10);
    ASSERT_TRUE(box->tweeningValue());
    // Arrives ten frames into the one-second count from 0 to 100. The running count is not
    // restarted; the box notes that it is out of date and jumps to 5100 when the count ends.
    core->coinsManager->Add(5000, false, {});
    EXPECT_TRUE(box->needUpdateAfterTween);
    Seconds(1);
    EXPECT_DOUBLE_EQ(box->valueDisplayed, 5100);
    EXPECT_EQ(box->text->text, "5,100");
}

TEST_F(CounterWidgetTest, DisablingOneOfTwoCoinBoxesRefreshesTheOther) {
    CoinsPanelController* first = PlaceCoinsBox(true);
    engine::GameObject* other = BuildCoinsPanel(core->topLayerCanvas.Get());
    auto* second = other->GetComponent<CoinsPanelController>();
    Frames(1);
    // Written straight to the record, so neither box has been told. The second box can show 777
    // only because disabling the first one refreshed it.
    record->totalCoins = 777;
    first->gameObject()->SetActive(false);
    EXPECT_DOUBLE_EQ(second->valueDisplayed, 777);
    EXPECT_EQ(second->text->text, "777");
}

// With no box bound, a grant creates one. A second grant during the flight joins the same box, so
// 3 and 3 icons make 6, and the box may not leave before the last count and its extra second are
// over.
TEST_F(CounterWidgetTest, ATemporaryBoxWaitsForItsIconsAndLeavesASecondAfterTheLastCount) {
    core->coinsManager->Add(50, true, {0, 0});
    engine::GameObject* temporary = FirstTopLayerChild();
    ASSERT_EQ(temporary->name, "Coins Panel");
    auto* box = temporary->GetComponent<CoinsPanelController>();
    // A second grant while the first icons fly: the box waits for all six.
    Frames(20);
    core->coinsManager->Add(50, true, {0, 0});
    EXPECT_EQ(FirstTopLayerChild(), temporary);
    EXPECT_EQ(box->objTweenedToThisWidget, 6u);
    // Kept now because the box is gone by the end of the test, when the id has to be missing from
    // the global list.
    const engine::TweenId countId = box->TextTweenId();
    Seconds(0.9f);
    EXPECT_EQ(box->objTweenedToThisWidget, 0u);
    // Its count survives a scene change while it runs.
    EXPECT_TRUE(box->tweeningValue());
    EXPECT_NE(std::find(core->globalTweens.begin(), core->globalTweens.end(), countId), core->globalTweens.end());
    Seconds(1.0f);  // the last count is over
    EXPECT_EQ(CountNamed("Coins Panel"), 1);
    Seconds(1.05f);
    EXPECT_EQ(CountNamed("Coins Panel"), 0);
    EXPECT_EQ(core->coinsManager->panel.Get(), nullptr);
    EXPECT_EQ(std::find(core->globalTweens.begin(), core->globalTweens.end(), countId), core->globalTweens.end());
}

}  // namespace
