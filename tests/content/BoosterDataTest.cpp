/*
 * Checks the three generated booster rows field by field, then the lookup by name. Row order
 * matters throughout, because the index links a row to its name, price and text keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/BoosterData.h"
#include "engine/core/Log.h"

namespace {

TEST(BoosterDataTest, ThreeAmuletsNamedLikeTheirIds) {
    const auto& table = table_checks::BuiltWithoutErrors<BoosterData>();
    EXPECT_EQ(table.rowNames, (std::vector<std::string>{"Magnifier", "Binoculars", "Magnet"}));
    EXPECT_EQ(BoosterDataRow::Length, 12);
    const int prices[] = {100, 200, 300};
    const char* keys[] = {"magnifier", "binoculars", "magnet"};
    for (int i = 0; i < 3; ++i) {
        // For i = 2 this expects the row Magnet with index 2, price 300 and the keys magnet and
        // magnet_info.
        const auto& row = table.Rows[i];
        EXPECT_EQ(row.Idx_, i);
        EXPECT_EQ(row.Name_, table.rowNames[i]);
        EXPECT_EQ(row.Type_, "helper");
        EXPECT_FALSE(row.HasCooldown_);
        EXPECT_FALSE(row.IsVariation_);
        EXPECT_TRUE(row.ShopRequirement_.empty());
        EXPECT_EQ(row.Price_, prices[i]);
        EXPECT_EQ(row.Amount_, 1);
        EXPECT_EQ(row.PriceType_, "money");
        EXPECT_EQ(row.NameKey_, keys[i]);
        EXPECT_EQ(row.DescriptionKey_, std::string(keys[i]) + "_info");
        EXPECT_FALSE(row.Description_.empty());
    }
}

TEST(BoosterDataTest, NamedLookupIsCaseSensitive) {
    const auto& table = BoosterData::Instance();
    const auto* magnet = table.GetRow("Magnet");
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->Idx_, 2);
    EXPECT_EQ(magnet->Price_, 300);
    // The capture has to exist before the failing lookup, whose error message it collects. A miss
    // returns null and logs the name as it was asked for.
    engine::LogCapture capture;
    EXPECT_EQ(table.GetRow("magnet"), nullptr);
    EXPECT_EQ(capture.Texts(engine::LogType::Error),
              std::vector<std::string>{"magnet is not a member of the rowIds enumeration."});
    // Booleans turn into text with a capital first letter.
    EXPECT_EQ(table.Rows[0].GetStringData("HasCooldown"), "False");
}

}  // namespace
