/*
 * Checks the table that gives each game mode four goals and four time limits, one pair per
 * difficulty. The first test walks all rows and treats the first, Item_Hunt, as a special case.
 * The second covers lookup by name and by enumerator, and reading fields as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/LevelDifficulty.h"
#include "engine/core/Log.h"

namespace {

// With "12 x 6" the separator is found at index 2, so the parts are "12" and, from index 5, "6".
// Only the first separator splits, so "1 x 2 x 3" fails on its second part. An empty text is no
// number and fails too.
bool IsGoalText(const std::string& goal) {
    // "6" or "20 x 3".
    auto isNumber = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    auto x = goal.find(" x ");
    if (x == std::string::npos) return isNumber(goal);
    return isNumber(goal.substr(0, x)) && isNumber(goal.substr(x + 3));
}

TEST(LevelDifficultyTest, ThirteenNamedRowsOfGoalsAndTimes) {
    const auto& table = table_checks::BuiltWithoutErrors<LevelDifficulty>();
    const std::vector<std::string> names = {"Item_Hunt",  "Memory_HO",     "Memory_Flash",  "Clue_Search", "Other_HO",
                                            "Collect",    "Drop_Mode",     "Difference",    "Pairs",       "Word_Search",
                                            "Jigsaw_Puzzle", "Square_Puzzle", "Onet"};
    EXPECT_EQ(table.rowNames, names);
    EXPECT_EQ(LevelDifficultyRow::Length, 8);
    for (const auto& row : table.Rows) {
        const std::string* goals[] = {&row.Goal_1_, &row.Goal_2_, &row.Goal_3_, &row.Goal_4_};
        const int times[] = {row.Time_1_, row.Time_2_, row.Time_3_, row.Time_4_};
        // The row is recognised by its address in the table. It has only a first goal and -1 for
        // each time, which the general ranges would reject.
        const bool itemHunt = &row == &table.Rows[0];
        for (int d = 0; d < 4; ++d) {
            if (itemHunt) {
                EXPECT_EQ(times[d], -1);
                EXPECT_EQ(*goals[d], d == 0 ? "20" : "");
            } else {
                EXPECT_TRUE(IsGoalText(*goals[d])) << *goals[d];
                EXPECT_GE(times[d], 50);
                EXPECT_LE(times[d], 340);
            }
        }
    }
}

TEST(LevelDifficultyTest, LookupsAndTextViews) {
    const auto& table = LevelDifficulty::Instance();
    const auto* drop = table.GetRow("Drop_Mode");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->Goal_1_, "3");
    EXPECT_EQ(drop->Time_1_, 170);
    {
        engine::LogCapture capture;
        // Row names are spelled with underscores, so the form with a blank misses, returns null
        // and logs a message.
        EXPECT_EQ(table.GetRow("Drop Mode"), nullptr);
        EXPECT_TRUE(capture.Contains("Drop Mode is not a member of the rowIds enumeration."));
    }
    const auto* onet = table.GetRow("Onet");
    EXPECT_EQ(static_cast<int>(LevelDifficulty::rowIds::Onet), 12);
    EXPECT_EQ(table.GetRow(LevelDifficulty::rowIds::Onet), onet);
    EXPECT_EQ(onet->GetStringData("Goal_4"), "12 x 6");
    const auto& itemHunt = table.Rows[0];
    EXPECT_EQ(itemHunt.GetStringData("Time_1"), "-1");
    EXPECT_EQ(itemHunt.GetStringData("Goal_2"), "");
    // Field names are case-sensitive. An unknown name yields the same empty text as a field that
    // is really empty, such as Goal_2 above, so callers cannot tell the two apart.
    EXPECT_EQ(itemHunt.GetStringData("goal_1"), "");
    EXPECT_EQ(itemHunt.GetStringDataByIndex(0), "20");
}

}  // namespace
