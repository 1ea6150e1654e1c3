// What the achievement window, the teaser strip and the amulet shop show and
// do, from the tables and the record, without a window.
#include <string>
#include <vector>

#include "economy/AchievementRows.h"
#include "economy/AchievementTeaserSlots.h"
#include "economy/AchievementsManager.h"
#include "economy/AmuletPurchase.h"
#include "economy/AmuletsManager.h"
#include "tests/economy/EconomyWorld.h"

namespace {

// "key(a,b)" so a test sees which text was asked for with which numbers.
AchievementRowTexts KeyTexts() {
    AchievementRowTexts texts;
    texts.format = [](const std::string& key, const std::vector<std::string>& args) {
        std::string out = key;
        // A key without arguments comes back bare, so a row title reads little_success and not
        // little_success().
        if (args.empty()) return out;
        out += "(";
        // The comma goes in front of each argument but the first: the arguments 0 and 50000 give
        // little_success_progress(0,50000).
        for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + args[i];
        return out + ")";
    };
    // Plain digits without grouping, so the expected texts below can say 50000.
    texts.addCommas = [](int n) { return std::to_string(n); };
    return texts;
}

class AchievementRowsTest : public EconomyWorld {
protected:
    AchievementsManager achievements;
};

TEST_F(AchievementRowsTest, ANewRecordListsEveryTableRowAtZero) {
    const std::vector<AchievementRowView> rows = BuildAchievementRows(achievements, KeyTexts());
    // Fatal on purpose: the loop indexes the nine sprites by rows.size(), and a tenth row would
    // read past the array.
    ASSERT_EQ(rows.size(), 9u);
    const char* sprites[] = {"merchant", "little_success", "collector",   "bullseyes",   "master",
                             "brainy",   "philatelist",    "buy_all_stuff", "trained_eyes"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].idx, int(i));
        EXPECT_EQ(rows[i].sprite, sprites[i]);
        EXPECT_EQ(rows[i].percentText, "0%");
        EXPECT_EQ(rows[i].fill, 0.0f);
        EXPECT_FALSE(rows[i].completed);
    }
    EXPECT_EQ(rows[1].title, "little_success");
    EXPECT_EQ(rows[1].info, "little_success_progress(0,50000)");
}

TEST_F(AchievementRowsTest, PerCentsFollowTheCountersAndStopAtAHundred) {
    struct Case {
        AchievementID id;
        int counter;
        std::string percentText;
        bool completed;
        std::string info;
    };
    const Case cases[] = {
        {AchievementID::PHILATELIST, 3, "20%", false, "philatelist_progress(3,15)"},
        {AchievementID::LITTLE_SUCCESS, 2400, "4%", false, "little_success_progress(2400,50000)"},
        {AchievementID::MERCHANT, 999, "99%", false, "merchant_progress(999,1000)"},
        {AchievementID::COIN_HUNTER, 152, "100%", true, "coin_hunter_complete(150)"},
        // The counter saturates at the int range: the per cent must not wrap.
        {AchievementID::TRAINED_EYES, 2147483647, "100%", true, "trained_eyes_complete(15)"},
    };
    // One counter per achievement, placed by the value of its id; counters no case names stay
    // zero.
    std::vector<int32_t> counters(9, 0);
    for (const Case& c : cases) counters[size_t(c.id)] = c.counter;
    Record().achievementCounter = counters;

    const std::vector<AchievementRowView> rows = BuildAchievementRows(achievements, KeyTexts());
    for (const Case& c : cases) {
        // Works only while a row's position equals its id's value, the order in which the counters
        // were filled above.
        const AchievementRowView& row = rows[size_t(c.id)];
        EXPECT_EQ(row.percentText, c.percentText) << row.key;
        // The bar follows the per cent shown, not the exact ratio: 2400 of 50000 fills 0.04 and
        // not 0.048. std::stoi stops at the per cent sign, so the text can be used as it is.
        EXPECT_FLOAT_EQ(row.fill, float(std::stoi(c.percentText)) / 100) << row.key;
        EXPECT_EQ(row.completed, c.completed) << row.key;
        EXPECT_EQ(row.info, c.info);
    }
}

TEST(AchievementPercent, NeverLeavesZeroToAHundred) {
    EXPECT_EQ(AchievementPercent(-5, 10), 0);
    // A goal of zero counts as reached, so there is no division by zero to worry callers.
    EXPECT_EQ(AchievementPercent(5, 0), 100);
    EXPECT_EQ(AchievementPercent(2147483647LL, 1), 100);
}

// SlideOut gives 1 for fully out of sight and 0 for fully in place. The path slides in over the
// first half second, holds until 3.5 s and slides out until 4 s, so both quarter-second points
// stand at 0.5.
TEST(AchievementTeaserSlide, InHoldOutFromTheSlotModel) {
    AchievementTeaserSlots slots(2);
    EXPECT_EQ(slots.SlideOut(0, 0), 1.0f) << "a free slot is out of sight";
    slots.Show(4, 10, 0);
    const std::pair<double, float> path[] = {{0, 1}, {0.25, 0.5f}, {0.5, 0}, {2, 0}, {3.5, 0}, {3.75, 0.5f}};
    for (auto [t, out] : path) {
        // The model gets the same time as the query that follows, in rising order, as a frame loop
        // would feed it.
        slots.Advance(t);
        EXPECT_NEAR(slots.SlideOut(0, t), out, 1e-4) << "at " << t << " s";
    }
    // Just past the end the slot is free again and reads 1, the same as a slot that was never
    // used.
    slots.Advance(4.01);
    EXPECT_FALSE(slots.Slot(0).isStarting());
    EXPECT_EQ(slots.SlideOut(0, 4.01), 1.0f);
}

// A coin purse the shop charges, as the coins counter would.
struct FakePurse {
    double coins = 0;
    int notEnoughShown = 0;
    // Both callbacks point back at this purse, so each AmuletCoins made here charges the same
    // coins and must not outlive it.
    AmuletCoins Coins() {
        AmuletCoins c;
        c.hasAmount = [this](double amount) { return amount <= coins; };
        c.trySubtract = [this](double amount, bool) {
            // The same limit as hasAmount: a price equal to the coins left is still paid, leaving
            // zero.
            if (amount > coins) {
                ++notEnoughShown;
                return false;
            }
            coins -= amount;
            return true;
        };
        return c;
    }
};

class AmuletShopTest : public EconomyWorld {
protected:
    AmuletsManager amulets;
    FakePurse purse;
};

TEST_F(AmuletShopTest, TheOfferComesFromTheBoosterRowOfTheAmulet) {
    purse.coins = 250;
    const std::optional<AmuletOffer> offer = MakeAmuletOffer(AmuletID::Binoculars, purse.Coins());
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->sprite, "binoculars");
    EXPECT_EQ(offer->nameKey, "binoculars");
    EXPECT_EQ(offer->descriptionKey, "binoculars_info");
    EXPECT_EQ(offer->amountText, "x1");
    EXPECT_EQ(offer->price, 200);
    EXPECT_STREQ(offer->buttonSprite, "blue_button");
    purse.coins = 150;
    // Too few coins do not withhold the offer; at 150 coins against a price of 200 just the button
    // changes.
    EXPECT_STREQ(MakeAmuletOffer(AmuletID::Binoculars, purse.Coins())->buttonSprite, "red_button");
    // An id without an amulet gives an empty optional instead of an offer.
    EXPECT_FALSE(MakeAmuletOffer(static_cast<AmuletID>(7), purse.Coins()));
}

TEST_F(AmuletShopTest, BuyingChargesThePriceAndAddsThePack) {
    purse.coins = 250;
    // Counted first, so the test does not depend on how many amulets a new record holds.
    const int before = amulets.GetAmuletCount(AmuletID::Binoculars);
    // One offer serves all three purchases, which shows that the coins are judged when buying and
    // not when the offer was made.
    const AmuletOffer offer = *MakeAmuletOffer(AmuletID::Binoculars, purse.Coins());
    EXPECT_EQ(BuyAmulet(offer, amulets, purse.Coins()), AmuletBuyResult::Bought);
    EXPECT_EQ(purse.coins, 50);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Binoculars), before + 1);

    // 50 coins left: the second buy charges nothing and adds nothing.
    EXPECT_EQ(BuyAmulet(offer, amulets, purse.Coins()), AmuletBuyResult::NotEnough);
    EXPECT_EQ(purse.coins, 50);
    // FakePurse counts this in trySubtract alone, so the refused purchase did go through the
    // charge and was turned down there, once.
    EXPECT_EQ(purse.notEnoughShown, 1);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Binoculars), before + 1);

    // Without a coins counter connected nothing is handed out for free.
    EXPECT_EQ(BuyAmulet(offer, amulets, AmuletCoins{}), AmuletBuyResult::NotEnough);
    EXPECT_EQ(amulets.GetAmuletCount(AmuletID::Binoculars), before + 1);
}

}  // namespace
