/*
 * Checks the six shop rows, where the first three are packs priced in dollars and the last three
 * are hints priced in coins. One loop covers both halves and switches its expectations at index 3,
 * so the row order matters. Items are parsed into a count and a name, and the name is looked up in
 * BoosterData, so renaming a booster there breaks this test too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/BoosterData.h"
#include "content/generated/Shop.h"
#include "engine/core/Log.h"

namespace {

// An exact comparison, so "Magnifier" does not match "magnifier".
bool IsAmuletName(const std::string& word) {
    for (const auto& booster : BoosterData::Instance().Rows) {
        if (booster.NameKey_ == word) return true;
    }
    return false;
}

TEST(ShopTest, ThreeDollarPacksThenThreeCoinHints) {
    const auto& table = table_checks::BuiltWithoutErrors<Shop>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 6);
    EXPECT_EQ(ShopRow::Length, 16);
    // One price column serves both currencies: 1.99 is in dollars, 500 in coins.
    const float prices[] = {1.99f, 3.99f, 5.99f, 500.0f, 750.0f, 1000.0f};
    const char* sprites[] = {"hint_pack_1", "hint_pack_2", "hint_pack_3", "magnifier", "binoculars", "magnet"};
    for (int i = 0; i < 6; ++i) {
        const auto& row = table.Rows[i];
        EXPECT_EQ(row.Sprite_, sprites[i]);
        EXPECT_FLOAT_EQ(row.Price_, prices[i]);
        EXPECT_EQ(row.ProductType_, "Consumable");
        EXPECT_EQ(row.Type_, i < 3 ? "IAP" : "Hint");
        EXPECT_EQ(row.Currency_, i < 3 ? "usd" : "coin");
        EXPECT_EQ(row.Name_, "");
        EXPECT_TRUE(row.Info_.empty());
        EXPECT_TRUE(row.Requirement_.empty());
        EXPECT_TRUE(row.LockedRequirement_.empty());
        EXPECT_EQ(row.Bonus_, 0.0f);
        EXPECT_EQ(row.Duration_, 0);
        // Only the dollar packs explain their contents in a tooltip.
        EXPECT_EQ(row.TooltipInfo_.empty(), i >= 3) << i;
        // Every purchase grants amulets by their reward-text names.
        EXPECT_FALSE(row.Item_.empty());
        for (const auto& reward : row.Item_) {
            auto amount = table_checks::ParseAmount(reward);
            EXPECT_GT(amount.count, 0) << reward;
            EXPECT_TRUE(IsAmuletName(amount.name)) << reward;
        }
    }
    EXPECT_EQ(table.Rows[3].Item_, std::vector<std::string>{"1 magnifier"});
    EXPECT_EQ(table.Rows[0].GetStringData("Price"), "1.99");
}

// The tooltip repeats the item list in display form, in the same order: "20 magnifier" appears as
// "Magnifier x20". Lines are separated, not ended, by a break, so the single-line tooltip has
// none.
TEST(ShopTest, TooltipKeepsRealLineBreaks) {
    const auto& rows = Shop::Instance().Rows;
    EXPECT_EQ(rows[1].TooltipInfo_, "Magnifier x20\nBinoculars x3\nMagnet x1");
    EXPECT_EQ(rows[2].TooltipInfo_, "Magnifier x30\nBinoculars x5\nMagnet x3");
    EXPECT_EQ(rows[0].TooltipInfo_, "Magnifier x10");
    EXPECT_EQ(rows[1].Item_, (std::vector<std::string>{"20 magnifier", "3 binoculars", "1 magnet"}));
}

}  // namespace
