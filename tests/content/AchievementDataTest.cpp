/*
 * Checks the generated achievement table: its size, a few known rows and the text views of a row.
 * The first test builds the table and fails on logged errors, the second reads fields by name, by
 * index and as one string.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableChecks.h"
#include "content/generated/AchievementData.h"
#include "engine/core/Log.h"

namespace {

TEST(AchievementDataTest, NineAchievementsBuiltWithoutErrors) {
    const auto& table = table_checks::BuiltWithoutErrors<AchievementData>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 9);
    EXPECT_EQ(AchievementDataRow::Length, 4);
    // Row names count from 1 but ids from 0, so row9 has the value 8 and Rows[7] below is row8.
    EXPECT_EQ(static_cast<int>(AchievementData::rowIds::row9), 8);

    const auto& buyAll = table.Rows[7];
    EXPECT_EQ(buyAll.Target_, 19);
    EXPECT_EQ(buyAll.Sprite_, "buy_all_stuff");
    EXPECT_EQ(buyAll.Name_, "DWELLORY");
    for (const auto& row : table.Rows) {
        EXPECT_GT(row.Target_, 0) << row.Name_;
        // Each info text needs the {0} placeholder.
        EXPECT_NE(row.Info_.find("{0}"), std::string::npos) << row.Name_;
    }
}

TEST(AchievementDataTest, TextViewsOfTheExemplarRows) {
    const auto& table = AchievementData::Instance();
    const auto& first = table.Rows[0];
    EXPECT_EQ(first.GetStringData("Target"), "1000");
    // An unknown field name gives empty text, as does index 4, one past the last of the four
    // fields.
    EXPECT_EQ(first.GetStringData("_Target"), "");
    EXPECT_EQ(first.GetStringDataByIndex(4), "");
    // The placeholder stays unfilled here, and each pair ends with a blank, the last one included.
    EXPECT_EQ(first.ToString(), "{Sprite : merchant} {Name : MERCHANT} {Info : Sold {0} items} {Target : 1000} ");
    EXPECT_EQ(table.Rows[3].ToString(),
              "{Sprite : bullseyes} {Name : BULLSEYE} {Info : Complete {0} Memory Levels without using hint!} "
              "{Target : 5} ");
    // The title key comes from the name, not the icon key.
    EXPECT_EQ(table.Rows[1].Name_, "LITTLE SUCCESS");
    EXPECT_EQ(table.Rows[1].Sprite_, "little_success");
    EXPECT_EQ(table.Rows[2].Name_, "COIN HUNTER");
    EXPECT_EQ(table.Rows[2].Sprite_, "collector");
}

}  // namespace
