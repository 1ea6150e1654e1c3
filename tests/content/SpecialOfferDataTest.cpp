/*
 * Checks six offer rows that share four offer numbers, so one offer can span several rows. A row
 * with a button text is treated as the start of an offer and carries headline, durations and
 * requirements; the other rows leave these empty or 0. Prices, rewards and unique purchase names
 * are required of every row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/SpecialOfferData.h"
#include "engine/core/Log.h"

namespace {

TEST(SpecialOfferDataTest, FourOffersOverSixRows) {
    const auto& table = table_checks::BuiltWithoutErrors<SpecialOfferData>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 6);
    EXPECT_EQ(SpecialOfferDataRow::Length, 14);

    std::set<int> offers;
    std::set<std::string> purchases;
    for (const auto& row : table.Rows) {
        offers.insert(row.OfferID_);
        EXPECT_TRUE(purchases.insert(row.PurchaseID_).second) << row.PurchaseID_;
        // Derived from the button cell alone; the other columns must then agree with it.
        const bool first = !row.ButtonID_.empty();
        EXPECT_EQ(row.ButtonID_, first ? "Special" : "");
        EXPECT_EQ(row.Headline_, first ? "Special Offer" : "");
        EXPECT_EQ(row.Duration_, first ? 24.0f : 0.0f);
        EXPECT_EQ(row.RestockDuration_, first ? 10.0f : 0.0f);
        EXPECT_EQ(row.Requirement_.empty(), !first);
        // An offer must cost strictly less than its earlier price.
        EXPECT_LT(row.Price_, row.PriceBefore_);
        EXPECT_FALSE(row.Rewards_.empty());
        for (const auto& reward : row.Rewards_) EXPECT_GT(table_checks::ParseAmount(reward).count, 0) << reward;
    }
    // The set removes repeats, so the six rows come down to four numbers without a gap.
    EXPECT_EQ(offers, (std::set<int>{1, 2, 3, 4}));
    // Each offer's first row comes before its later stages.
    EXPECT_EQ(table.Rows[1].OfferID_, 2);
    EXPECT_EQ(table.Rows[1].ButtonID_, "Special");
    EXPECT_EQ(table.Rows[2].OfferID_, 2);
    EXPECT_EQ(table.Rows[2].ButtonID_, "");
    // The last row starts an offer of its own, since only first rows have a requirement.
    EXPECT_EQ(table.Rows[5].Requirement_, std::vector<std::string>{"chained_specialoffer:= 1"});
}

TEST(SpecialOfferDataTest, CellsStandAsWritten) {
    const auto& rows = SpecialOfferData::Instance().Rows;
    // Two characters, not a line break.
    EXPECT_EQ(rows[0].Description_, "Get\\n1,000 Money + 30 Gems + 20 Magnifiers");
    EXPECT_EQ(rows[0].Tag_, "60%\\nOFF");
    EXPECT_FLOAT_EQ(rows[0].Price_, 1.99f);
    // This requirement asks for a dialogue event that does not exist; it is
    // kept as designed and guarded by the requirement reader.
    EXPECT_EQ(rows[3].Requirement_,
              (std::vector<std::string>{"game_level:>= 50", "dialogue_shown:= 13", "gem_package_opened:>= 5"}));
    // An empty cell is still printed, with its name and nothing after the colon; rows[2] is a
    // later stage without a button text.
    EXPECT_NE(rows[2].ToString().find("{ButtonID : } "), std::string::npos);
}

}  // namespace
