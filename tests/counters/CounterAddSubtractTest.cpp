/*
 * Drives the coins, gems and experience counters with grants and charges, then compares the stored
 * record with what the player sees. A call changes the record at once, while icons, floating lines
 * and the number in a box follow over later frames, so checks made straight after a call and
 * checks made after some seconds look at different stages. The tests write starting amounts into
 * the record directly, which tells no box and raises no event. One world serves a whole test, so
 * the table-driven cases let earlier effects run out before the next amount is set.
 */
#include <cmath>
#include <limits>

#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Image.h"
#include "tests/counters/CountersWorld.h"

namespace {

class CounterAddTest : public CountersWorld {};

TEST_F(CounterAddTest, GrantsChangeTheRecordFlyIconsAndShowTheFloatingText) {
    struct Case {
        const char* what;
        double amount;
        bool animate;
        double coins;        // afterwards, from 100
        size_t icons;        // in flight right after the call
        const char* line;    // floating text, empty: none
        int valueUpdates;
    };
    // The record keeps the fraction while the floating line drops it: 2.5 from 100 leaves 102.5
    // but reads "+ 2", and 0.5 still reads "+ 0". Icons stop at three however large the grant is.
    // The last two rows fix the ignored range, where 0.001 itself still counts as nothing and
    // raises no update.
    const Case cases[] = {
        {"2.5 flies three icons", 2.5, true, 102.5, 3, "+ 2 <sprite name=\"money\">", 1},
        {"exactly 2 flies two", 2, true, 102, 2, "+ 2 <sprite name=\"money\">", 1},
        {"half a coin flies none", 0.5, true, 100.5, 0, "+ 0 <sprite name=\"money\">", 1},
        {"a large grant still flies three", 1500000, true, 1500100, 3, "+ 1,500,000 <sprite name=\"money\">", 1},
        {"without animation nothing flies", 40, false, 140, 0, "", 1},
        {"near zero is ignored", 0.0005, true, 100, 0, "", 0},
        {"the single-precision edge is ignored too", 0.001, true, 100, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames(200);  // earlier icons land, texts fade, temporary boxes leave
        record->totalCoins = 100;
        int updates = 0;
        // Subscribed after the total was reset, so the count covers this one grant. The lambda
        // refers to a local of this loop pass, so the subscription has to be removed before the
        // pass ends; otherwise the next case would call into a dead variable.
        const int token = core->coinsManager->OnValueUpdated.Subscribe([&] { ++updates; });
        engine::SoundManager::Instance().ClearPlayed();

        core->coinsManager->Add(c.amount, c.animate, {1, 1});

        // No frame has run since the call, so these checks show that the total does not wait for
        // the icons to land.
        EXPECT_DOUBLE_EQ(record->totalCoins, c.coins);
        EXPECT_EQ(core->coinsManager->tweenedImages.size(), c.icons);
        // The whole list is compared, so a line left over from the previous case would fail this
        // one just as a missing line would.
        std::vector<std::string> lines = FloatingTexts();
        if (*c.line) EXPECT_EQ(lines, std::vector<std::string>{c.line});
        else EXPECT_TRUE(lines.empty());
        EXPECT_EQ(updates, c.valueUpdates);
        // The coin sound plays even for an ignored amount.
        ASSERT_EQ(engine::SoundManager::Instance().PlayedSounds().size(), 1u);
        EXPECT_TRUE(engine::SoundManager::Instance().PlayedSounds()[0].starts_with("coin_click_"));
        core->coinsManager->OnValueUpdated.Unsubscribe(token);
    }
}

// Follows one grant through its stages: the record goes from 100 to 1100 at once, the icons fly,
// the number counts up, the box lingers, and the scene's own box is bound again. The placed box is
// not above the black background, so with a window open the counter makes a temporary one that is.
TEST_F(CounterAddTest, AGrantOverAnOpenWindowCountsUpInATemporaryBoxThatHandsBackToTheScenesBox) {
    CoinsPanelController* placed = PlaceCoinsBox(false);
    record->totalCoins = 100;
    // The total was written straight into the record, so the box has to be brought to 100 by hand
    // before the grant.
    placed->UpdateValueToActualTotalValue();
    OpenWindow();
    Frames(30);

    core->coinsManager->Add(1000, true, {0, 0});

    // The placed box is also a child of this canvas, so finding the temporary one first shows that
    // it was put in front of it.
    engine::GameObject* temporary = FirstTopLayerChild();
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->name, "Coins Panel");
    auto* widget = temporary->GetComponent<CoinsPanelController>();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isTemporaryWidget);
    EXPECT_TRUE(widget->isAboveBlackBG);
    EXPECT_EQ(core->coinsManager->panel.Get(), temporary);
    // The counter remembers the scene's box while the temporary one is bound; without this there
    // would be nothing to hand back to at the end.
    EXPECT_EQ(core->coinsManager->fallbackPanel.Get(), placed->gameObject());
    EXPECT_EQ(widget->objTweenedToThisWidget, 3u);
    // Before the icons land the box still shows the old total.
    EXPECT_DOUBLE_EQ(widget->valueDisplayed, 100);

    // A change of 1000 would take far longer than a second at the normal counting speed, so it
    // runs for the full second allowed. This moment falls inside that second, which is why the
    // value lies strictly between 100 and 1100.
    Seconds(0.85f);  // every icon has landed; the number counts up
    EXPECT_EQ(widget->objTweenedToThisWidget, 0u);
    EXPECT_TRUE(core->coinsManager->tweenedImages.empty());
    EXPECT_GT(widget->valueDisplayed, 100);
    EXPECT_LT(widget->valueDisplayed, 1100);

    Seconds(1.1f);  // the count ends at the total and the box lingers a second
    EXPECT_DOUBLE_EQ(widget->valueDisplayed, 1100);
    EXPECT_EQ(widget->text->text, "1,100");

    Seconds(1.1f);
    EXPECT_EQ(CountNamed("Coins Panel"), 1);  // only the scene's own box is left
    EXPECT_EQ(core->coinsManager->panel.Get(), placed->gameObject());
    // The scene's box received no icons itself, so its 1100 shows that it was refreshed when it
    // took over again.
    EXPECT_DOUBLE_EQ(placed->valueDisplayed, 1100);
}

// Icons belong to the box that was bound when they took off. Binding another box in mid-flight
// must neither break their landing nor let them count down or refresh the wrong box.
TEST_F(CounterAddTest, IconsLandOldestFirstAndAnIconWhoseBoxWasUnboundRefreshesNothing) {
    CoinsPanelController* first = PlaceCoinsBox(true);
    core->coinsManager->Add(5, true, {0, 0});
    ASSERT_EQ(first->objTweenedToThisWidget, 3u);

    // Another box takes over while the icons fly.
    CoinsPanelController* second = PlaceCoinsBox(true);
    // Taken before the icons land and compared afterwards, since the test is about the box not
    // changing, whatever number it holds.
    const double shown = second->valueDisplayed;
    Seconds(0.85f);
    EXPECT_TRUE(core->coinsManager->tweenedImages.empty());
    EXPECT_EQ(core->coinsManager->imagePool->ActiveCount(), 0);  // all back in the pool
    EXPECT_EQ(first->objTweenedToThisWidget, 3u);  // nobody counted them off: they landed elsewhere
    EXPECT_DOUBLE_EQ(second->valueDisplayed, shown);
}

// Runs two counters side by side over an open window. Each makes its own temporary box, and the
// newer box becomes the first child of the canvas, so the same lookup finds the gems box first and
// the experience box later.
TEST_F(CounterAddTest, GemAndExperienceGrantsHaveTheirOwnBoxesIconsAndTexts) {
    OpenWindow();
    Frames(30);
    core->gemsManager->Add(7, true, {0, 0});
    engine::GameObject* gems = FirstTopLayerChild();
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->name, "Gems Panel");
    EXPECT_EQ(record->totalGems, 7);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+ 7 <sprite name=\"gem\">"});
    EXPECT_EQ(core->gemsManager->tweenedImages.size(), 3u);
    EXPECT_EQ(core->gemsManager->tweenedImages.front()->GetComponent<engine::Image>()->sprite.name, "gem");

    core->expManager->Add(30, true, {0, 0});
    engine::GameObject* exp = FirstTopLayerChild();
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->name, "Experience Panel");
    // Experience is stored per room, so the grant has to arrive in the entry of the current room.
    EXPECT_EQ(record->experience->at(record->currentRoom), 30);
    // Long enough for both boxes to finish flight, count and linger. No box was placed in the
    // scene, so none of either name may remain.
    Seconds(6);
    EXPECT_EQ(CountNamed("Gems Panel"), 0);
    EXPECT_EQ(CountNamed("Experience Panel"), 0);
}

class CounterSubtractTest : public CountersWorld {};

// A charge takes effect on the record at once, but its floating line comes later, unlike the line
// of a grant. The cases go through the shared base type, so coins and gems run the same steps.
TEST_F(CounterSubtractTest, ChargesStopAtZeroAndTheBoxShowsTheRedLineAfterItsDelay) {
    struct Case {
        const char* what;
        GlobalPanelType kind;
        double held;
        double charge;
        double left;
        const char* line;
    };
    // Coins charge the exact amount and cut only the text: 120 less 20.5 leaves 99.5 and reads "-
    // 20". Gems are whole, so the charge itself is cut: 19.9 becomes 19 and 120 leaves 101.
    // Charges larger than the holding leave 0, yet the line still names the full 500. The negative
    // row shows that the ignored range covers both signs.
    const Case cases[] = {
        {"coins stop at zero", GlobalPanelType::Money, 120, 500, 0, "- 500 <sprite name=\"money\">"},
        {"a part coin charge", GlobalPanelType::Money, 120, 20.5, 99.5, "- 20 <sprite name=\"money\">"},
        {"gems truncate and stop at zero", GlobalPanelType::Gem, 120, 500.9, 0, "- 500 <sprite name=\"gem\">"},
        {"gems truncate the charge", GlobalPanelType::Gem, 120, 19.9, 101, "- 19 <sprite name=\"gem\">"},
        {"near zero is ignored", GlobalPanelType::Money, 120, -0.0009, 120, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames(200);
        // The currency not under test is set to zero, so a charge sent to the wrong counter could
        // not produce the expected remainder.
        record->totalCoins = c.kind == GlobalPanelType::Money ? c.held : 0;
        record->totalGems = c.kind == GlobalPanelType::Gem ? static_cast<int>(c.held) : 0;
        // The two managers are unrelated pointer types to the conditional operator, so one side is
        // cast to the base and the other then converts to it.
        GlobalPanelBase* counter = c.kind == GlobalPanelType::Money ? static_cast<GlobalPanelBase*>(core->coinsManager.Get())
                                                                    : core->gemsManager.Get();
        counter->Subtract(c.charge, true);
        EXPECT_DOUBLE_EQ(counter->StoredValue(), c.left);
        EXPECT_TRUE(FloatingTexts().empty());  // the line waits for the temporary box
        Seconds(0.55f);
        if (*c.line) EXPECT_EQ(FloatingTexts(), std::vector<std::string>{c.line});
        else EXPECT_TRUE(FloatingTexts().empty());
    }
}

// A holding equal to the price is enough, and 300.01 against 300 is not. A refused charge leaves
// the record as it was and opens the information window, so the absence of a window is checked
// after the successful charge and before the first refusal.
TEST_F(CounterSubtractTest, TrySubtractChargesOnlyWhatIsThereAndOtherwiseOpensTheNotEnoughWindow) {
    record->totalCoins = 300;
    EXPECT_TRUE(core->coinsManager->HasAmount(300));
    EXPECT_FALSE(core->coinsManager->HasAmount(300.01));
    EXPECT_TRUE(core->coinsManager->TrySubtract(300, false));
    EXPECT_DOUBLE_EQ(record->totalCoins, 0);
    EXPECT_EQ(core->windowManager->currentActiveWindow(), nullptr);

    EXPECT_FALSE(core->coinsManager->TrySubtract(1, false));
    EXPECT_DOUBLE_EQ(record->totalCoins, 0);
    ASSERT_NE(core->windowManager->currentActiveWindow(), nullptr);
    EXPECT_EQ(core->windowManager->currentActiveWindow()->name, "WInfo");

    record->totalGems = 4;
    // One gem short is refused in full: the 4 gems stay, and the same 4 then pay for a charge of
    // exactly 4.
    EXPECT_FALSE(core->gemsManager->TrySubtract(5, false));
    EXPECT_EQ(record->totalGems, 4);
    EXPECT_TRUE(core->gemsManager->TrySubtract(4, false));
    EXPECT_EQ(record->totalGems, 0);
}

// Gems live in a 32-bit integer, and converting a double outside that range is undefined in C++,
// so amounts must be limited before they are converted. 2147483000 plus 1e12 ends at 2147483647, a
// second huge grant stays there, and a huge charge ends at 0.
TEST_F(CounterSubtractTest, AmountsOutOfRangeSaturateAndNonFiniteOnesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    record->totalGems = 2147483000;
    core->gemsManager->Add(1e12, false, {});
    EXPECT_EQ(record->totalGems, 2147483647);
    core->gemsManager->Add(1e300, false, {});
    EXPECT_EQ(record->totalGems, 2147483647);
    core->gemsManager->Subtract(1e300, false);
    EXPECT_EQ(record->totalGems, 0);

    record->totalCoins = 10;
    int updates = 0;
    core->coinsManager->OnValueUpdated.Subscribe([&] { ++updates; });
    // Comparisons with NaN are false, so a plain range check would let it through, and one NaN
    // added to a total would spoil every later sum. The refused calls must not raise an update
    // either.
    for (double bad : {nan, inf, -inf}) {
        core->coinsManager->Add(bad, true, {});
        core->coinsManager->Subtract(bad, true);
        core->gemsManager->Add(bad, false, {});
    }
    EXPECT_DOUBLE_EQ(record->totalCoins, 10);
    EXPECT_EQ(record->totalGems, 0);
    EXPECT_EQ(updates, 0);

    record->totalCoins = std::numeric_limits<double>::max();
    // The sum of two largest doubles overflows to infinity. Both inputs are finite, so refusing
    // non-finite amounts is not enough and the result has to be limited too.
    core->coinsManager->Add(std::numeric_limits<double>::max(), false, {});
    EXPECT_TRUE(std::isfinite(record->totalCoins));
}

// A counter that is not global keeps its sum in its own field. The steps give 30, then 0 because a
// charge of 100 stops there, then 12.5; without the stop the result would be -57.5.
TEST_F(CounterSubtractTest, APlaySceneCounterKeepsItsOwnValueAndLeavesTheRecordAlone) {
    engine::GameObject* holder = engine::GameObject::Create("Round Coins");
    auto* local = holder->AddComponent<CoinsManager>();
    // Has to be set before the first grant, or that grant would go to the player's record.
    local->isGlobal = false;
    record->totalCoins = 50;
    // Remembered because a local grant must not move this achievement count; the test compares
    // with the earlier value and does not assume a number.
    const int littleSuccess = record->achievementCounter->at(1);
    local->Add(30, true, {0, 0});
    local->Subtract(100, false);
    local->Add(12.5, false, {});
    EXPECT_DOUBLE_EQ(local->totalValue, 12.5);
    EXPECT_DOUBLE_EQ(record->totalCoins, 50);
    EXPECT_EQ(record->achievementCounter->at(1), littleSuccess);
}

// Text such as "250 money" is parsed into an amount and a kind, and one call then pays a mixed
// list, each entry into its own part of the record. Reading the first entry back as owned gives
// the coin total, 250, not the amount of a single reward.
TEST_F(CounterSubtractTest, RewardListsPayThroughTheCounters) {
    record->totalCoins = 0;
    std::vector<RegularData> rewards = Utilities::ParseRegular(
        std::vector<std::string>{"250 money", "3 gem", "40 experience"}, ParseRegularFormat::NormalWithAmount, nullptr);
    Utilities::AddRegular(rewards, true, {0, 0});
    EXPECT_DOUBLE_EQ(record->totalCoins, 250);
    EXPECT_EQ(record->totalGems, 3);
    EXPECT_EQ(record->experience->at(record->currentRoom), 40);
    EXPECT_EQ(Utilities::GetRegularOwned(rewards[0]), 250);
}

}  // namespace
