// The category bar's tiers and badges over the shipped living room, and the
// carousel's wrapping.
#include <gtest/gtest.h>

#include "DecorFixture.h"

#include "decor/shop/DecorBar.h"
#include "decor/shop/DecorCarousel.h"
#include "decor/shop/DecorWallet.h"

namespace {

using DecorBarTest = DecorFixture;

// Turns the flags into category indices in rising order, so a test can compare with a plain list.
std::vector<int> Shown(const DecorBarState& bar) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < bar.shown.size(); ++i)
        if (bar.shown[i]) shown.push_back(static_cast<int>(i));
    return shown;
}

// The amount is captured by value, because the callback is called after this function has
// returned.
DecorWallet Coins(double amount) {
    DecorWallet wallet;
    wallet.value = [amount] { return amount; };
    return wallet;
}

// Purchases add up from step to step, since the manager is never reset. A tier stays until its
// last category is bought: with 0 and 1 bought the bar still shows 0 to 2, and buying 2 brings 3
// to 5.
TEST_F(DecorBarTest, TheBarShowsTheNewestTierUntilEverythingIsBought) {
    struct Step {
        std::vector<int> buy;
        std::vector<int> shown;
    };
    const std::vector<Step> steps = {
        {{}, {0, 1, 2}},
        {{0, 1}, {0, 1, 2}},
        {{2}, {3, 4, 5}},
        {{3, 4, 5}, {6, 7, 8}},
        {{6, 7, 8, 9, 10, 11}, {12, 13, 14}},
        {{12, 13, 14}, {15}},
        {{15}, {16, 17, 18}},
    };
    for (const Step& step : steps) {
        for (int category : step.buy) manager.Build(0, category, 0);
        const DecorBarState bar = ComputeDecorBar(manager, 0, Coins(0));
        EXPECT_EQ(Shown(bar), step.shown) << "after buying up to " << (step.buy.empty() ? -1 : step.buy.back());
    }
    // With nothing left to buy there is no newest tier, so the bar shows all 19 categories again.
    for (int category : {16, 17, 18}) manager.Build(0, category, 0);
    const DecorBarState all = ComputeDecorBar(manager, 0, Coins(0));
    EXPECT_EQ(Shown(all).size(), 19u);
    EXPECT_EQ(all.unlockedAndBought, 19);
    // Computing the bar also leaves the unlocks in the record, so they are read from there and not
    // from the bar state.
    for (int category = 0; category < 19; ++category) EXPECT_TRUE((*record().decorCategoryUnlocked)[0][category]);
}

TEST_F(DecorBarTest, BadgesMarkAffordableCategoriesWithNothingBought) {
    struct Case {
        double coins;
        std::vector<bool> badges;  // floor 100, wallpaper 120, window 150
        bool anyShown;
    };
    // A price is met by an equal amount: 99 coins miss the floor at 100, while exactly 100 mark it
    // and nothing dearer. Even 1000 coins leave the locked clock without a badge.
    for (const Case& c : {Case{99, {false, false, false}, false}, Case{100, {true, false, false}, true},
                          Case{1000, {true, true, true}, true}}) {
        SCOPED_TRACE(c.coins);
        const DecorBarState bar = ComputeDecorBar(manager, 0, Coins(c.coins));
        EXPECT_EQ(std::vector<bool>(bar.badge.begin(), bar.badge.begin() + 3), c.badges);
        EXPECT_EQ(bar.anyShownBadge, c.anyShown);
        EXPECT_FALSE(bar.badge[3]) << "the clock is still locked";
    }
    // A bought category never shows a badge, even with its other variants affordable.
    manager.Build(0, 0, 0);
    EXPECT_FALSE(ComputeDecorBar(manager, 0, Coins(1e6)).badge[0]);
}

// Starts at the last of three entries, so a step forward wraps to 0 and a step back returns to 2.
// While snapping, a step is refused and the index stays, so quick taps cannot outrun the movement.
// A carousel without entries refuses too, having no index to move to.
TEST(DecorCarousel, StepsWrapAndWaitForTheSnap) {
    DecorCarousel carousel{3, 2, false};
    EXPECT_TRUE(carousel.Step(1));
    EXPECT_EQ(carousel.index, 0);
    EXPECT_TRUE(carousel.Step(-1));
    EXPECT_EQ(carousel.index, 2);
    carousel.snapping = true;
    EXPECT_FALSE(carousel.Step(1));
    EXPECT_EQ(carousel.index, 2);
    DecorCarousel empty;
    EXPECT_FALSE(empty.Step(1));
}

}  // namespace
