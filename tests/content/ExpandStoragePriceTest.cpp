/*
 * Pins the storage expansion prices: thirty levels, the first ten paid in money and the rest in
 * gems, with prices that do not fall within a currency.
 */
#include <gtest/gtest.h>

#include "TableChecks.h"
#include "content/generated/ExpandStoragePrice.h"
#include "engine/core/Log.h"

namespace {

TEST(ExpandStoragePriceTest, ThirtyLevelsCoinsThenGems) {
    const auto& table = table_checks::BuiltWithoutErrors<ExpandStoragePrice>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "Level", 30);
    EXPECT_EQ(ExpandStoragePriceRow::Length, 2);
    EXPECT_EQ(table.Rows[0].Price_, 300);
    EXPECT_EQ(table.Rows[0].Type_, "money");
    // Index 10 is left out of the price comparison because the currency changes there: the price
    // drops to 10 gems after money prices that start at 300.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(table.Rows[i].Type_, i < 10 ? "money" : "gem") << i;
        // Within a currency prices never fall (400 gems stands twice).
        if (i > 0 && i != 10) EXPECT_GE(table.Rows[i].Price_, table.Rows[i - 1].Price_) << i;
    }
    const auto* level11 = table.GetRow("Level11");
    ASSERT_NE(level11, nullptr);
    // Comparing addresses shows that the lookup returns the table's own row. Names count from 1,
    // so "Level11" is index 10.
    EXPECT_EQ(level11, &table.Rows[10]);
    EXPECT_EQ(level11->Price_, 10);
    EXPECT_EQ(table.Rows[19].Price_, 400);
    EXPECT_EQ(table.Rows[20].Price_, 400);
    EXPECT_EQ(table.Rows[29].Price_, 1300);
}

}  // namespace
