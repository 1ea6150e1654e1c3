// The stamp card, the level-gift texts and the hint shop's purchase, without
// a window.
#include <string>
#include <vector>

#include "content/generated/Shop.h"
#include "core/utilities/RewardGrants.h"
#include "core/utilities/Utilities.h"
#include "economy/ClaimBonusTexts.h"
#include "economy/ShopPurchase.h"
#include "economy/StampCard.h"
#include "tests/economy/EconomyWorld.h"

namespace {

// ---- Stamp card ------------------------------------------------------------

TEST(StampCard, OnlyAFullCardRedeemsAndPaysOnce) {
    // stamps is the count put on the card before the call, and redeems is whether that call should
    // pay out.
    struct Case {
        int stamps;
        bool redeems;
    };
    // The cases sit on both sides of a full card of five. Seven stamps also redeem, so a count
    // past five is still full, and -1 is refused like any other low count.
    for (const Case c : {Case{0, false}, Case{4, false}, Case{5, true}, Case{7, true}, Case{-1, false}}) {
        PlayerData record;
        record.stampLogo = c.stamps;
        record.hasClaimedLogo = false;
        std::vector<double> paid;
        EXPECT_EQ(RedeemStampCard(record, [&](double coins) { paid.push_back(coins); }), c.redeems) << c.stamps;
        EXPECT_EQ(paid, c.redeems ? std::vector<double>{250} : std::vector<double>{}) << c.stamps;
        // Redeeming sets the count to zero instead of subtracting five, so the card with seven
        // stamps ends at 0 and not at 2.
        EXPECT_EQ(record.stampLogo, c.redeems ? 0 : c.stamps) << "a card that is not full keeps its stamps";
        EXPECT_EQ(record.hasClaimedLogo, c.redeems);
        // A second tap on the same card finds it empty.
        EXPECT_FALSE(RedeemStampCard(record, [&](double coins) { paid.push_back(coins); }));
        EXPECT_EQ(paid.size(), c.redeems ? 1u : 0u);
    }
}

// ---- Level gift texts ------------------------------------------------------

TEST(ClaimBonusTexts, EveryNumberOfTheDescriptionBecomesTheLevelsNeeded) {
    // The number in the text is a placeholder from the table. The second argument replaces it, so
    // 10 becomes 25 and the words around it stay as they were.
    EXPECT_EQ(ClaimBonusDescription("Play 10 levels!", 25), "Play 25 levels!");
    EXPECT_EQ(ClaimBonusDescription("Level 10 of 10", 25), "Level 25 of 25");
    EXPECT_EQ(ClaimBonusDescription("10", 3), "3");
    EXPECT_EQ(ClaimBonusDescription("No number", 3), "No number");
}

TEST(ClaimBonusTexts, GiftsShowTheirIconsAndGroupedAmountsJoinedByPlus) {
    auto icon = [](const std::string& name) { return "[" + name + "]"; };
    auto commas = [](int n) { return Utilities::AddCommas(n); };
    EXPECT_EQ(ClaimBonusRewardText({"200 money"}, icon, commas), "200 [money]");
    EXPECT_EQ(ClaimBonusRewardText({"2000 money", "1 magnet"}, icon, commas), "2,000 [money] + 1 [magnet]");
    // The words after the amount are turned into icons one by one, so a two-word gift such as gold
    // chest gives two icons behind a single amount.
    EXPECT_EQ(ClaimBonusRewardText({"1 gold chest"}, icon, commas), "1 [gold] [chest]");
    EXPECT_EQ(ClaimBonusRewardText({}, icon, commas), "");
}

// ---- The hint shop ---------------------------------------------------------

class ShopPurchaseTest : public EconomyWorld {
protected:
    // The base fixture is set up first, then the grant handlers are emptied so that the one
    // registered here is the one that answers for amulets. It captures this, which is why TearDown
    // has to reset the handlers before the fixture goes away.
    void SetUp() override {
        EconomyWorld::SetUp();
        RewardGrants::Reset();
        RewardGrants::Register(RegularType::Amulet, RewardHandler{[this](const RegularData& r, bool anim) {
                                   granted.push_back(r.name + " " + std::to_string(r.amount) + (anim ? " anim" : ""));
                                   // The order of charge and grant is what the shop guarantees.
                                   events.push_back("grant");
                                   return false;
                               }});
        coins.value = [this] { return wallet; };
        // The charge is logged before the wallet is compared with the amount. A refused charge
        // would therefore still leave an event, and an empty events list proves that the shop did
        // not even try one.
        coins.trySubtract = [this](double amount, bool) {
            events.push_back("charge");
            if (amount > wallet) return false;
            wallet -= amount;
            return true;
        };
    }
    void TearDown() override {
        RewardGrants::Reset();
        EconomyWorld::TearDown();
    }
    // Copying a shipped row fills the columns that the tests do not care about. The base row must
    // exist, since at(0) throws on an empty list.
    static ShopRow Row(float price, std::vector<std::string> items) {
        // A copy of the first hint row, changed where the case needs it.
        ShopRow row = *Utilities::GetShopRowsByType("Hint").at(0);
        row.Sprite_ = "magnifier";
        row.Type_ = "Hint";
        row.Currency_ = "coin";
        row.Price_ = price;
        row.Item_ = std::move(items);
        return row;
    }

    double wallet = 0;
    ShopCoins coins;
    std::vector<std::string> granted, events;
};

TEST_F(ShopPurchaseTest, TheButtonIsGreenExactlyWhenThePurchaseGoesThrough) {
    // A fractional price is where a whole-coin colour and an exact charge
    // used to disagree: 500 coins looked enough for 500.5.
    struct Case {
        double wallet;
        float price;
    };
    // 500.5 has an exact binary form, so the float price and the double wallet compare without
    // rounding. With 500 coins the shop is half a coin short, with 501 it has half a coin to
    // spare.
    for (const Case c : {Case{500, 500}, Case{499, 500}, Case{500, 500.5f}, Case{501, 500.5f}, Case{0, 0}}) {
        wallet = c.wallet;
        events.clear();
        const ShopRow row = Row(c.price, {"1 magnifier"});
        // The colour, CoversPrice and the purchase are compared with each other and not with a
        // fixed answer. The colour is read before BuyShopRow, because a purchase lowers the wallet
        // and could turn the button.
        const bool green = std::string(ShopButtonSprite(row, coins)) == "green_button";
        EXPECT_EQ(CoversPrice(row, coins), green);
        const ShopBuyResult result = BuyShopRow(row, coins);
        EXPECT_EQ(green, result == ShopBuyResult::Bought) << c.wallet << " for " << c.price;
    }
}

TEST_F(ShopPurchaseTest, ExactCoinsBuyAndLeaveNothing) {
    wallet = 500;
    // The shown price depends on the price column alone here, so an empty item list will do.
    EXPECT_EQ(ShopPriceShown(Row(500, {})), 500);
    EXPECT_EQ(BuyShopRow(Row(500, {"1 magnifier"}), coins), ShopBuyResult::Bought);
    EXPECT_EQ(wallet, 0);
    // The row says "1 magnifier" in lower case, while the handler receives the reward's own name,
    // Magnifier, with the animation flag set.
    EXPECT_EQ(granted, std::vector<std::string>{"Magnifier 1 anim"});
    EXPECT_EQ(events, (std::vector<std::string>{"charge", "grant"}));
}

TEST_F(ShopPurchaseTest, NotEnoughCoinsChargesAndGrantsNothing) {
    wallet = 749;
    EXPECT_EQ(BuyShopRow(Row(750, {"1 binoculars"}), coins), ShopBuyResult::NotEnough);
    EXPECT_EQ(wallet, 749);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(events.empty()) << "no charge is tried, so no not-enough message opens";
}

TEST_F(ShopPurchaseTest, ARowThatDoesNotReadIsNeverCharged) {
    wallet = 5000;
    // An unknown name, a negative amount and an empty list are the three ways a row fails to read
    // here. The wallet of 5000 covers the price of 1000, so BadRow cannot be a disguised shortage
    // of coins.
    for (const auto& items : {std::vector<std::string>{"1 unicorn"}, std::vector<std::string>{"-3 magnet"},
                              std::vector<std::string>{}}) {
        events.clear();
        EXPECT_EQ(BuyShopRow(Row(1000, items), coins), ShopBuyResult::BadRow);
        EXPECT_EQ(wallet, 5000);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(ShopPurchaseTest, TheShippedHintRowsSellOneAmuletEach) {
    // The wallet holds exactly the sum of the three shipped prices. It must end at 0, so a changed
    // price in the table shows up here as a refused purchase or as coins left over.
    wallet = 2250;
    const auto rows = Utilities::GetShopRowsByType("Hint");
    ASSERT_EQ(rows.size(), 3u);
    for (const ShopRow* row : rows) EXPECT_EQ(BuyShopRow(*row, coins), ShopBuyResult::Bought) << row->Sprite_;
    EXPECT_EQ(wallet, 0);
    EXPECT_EQ(granted, (std::vector<std::string>{"Magnifier 1 anim", "Binoculars 1 anim", "Magnet 1 anim"}));
}

}  // namespace
