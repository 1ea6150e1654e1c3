/*
 * Checks the 33 match-3 levels, which alternate between Collect and Drop Mode, and makes sure that
 * each mode leads to a row of the difficulty table.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableChecks.h"
#include "content/generated/LevelDifficulty.h"
#include "content/generated/LevelMiniGame.h"
#include "engine/core/Log.h"

namespace {

using table_checks::BlanksToUnderscores;

TEST(LevelMiniGameTest, AlternatingCollectAndDropLevels) {
    const auto& table = table_checks::BuiltWithoutErrors<LevelMiniGame>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 33);
    EXPECT_EQ(LevelMiniGameRow::Length, 5);
    // Difficulties of the first ten levels; from index 10 on it stays at 4.
    const int early[] = {1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
    for (int i = 0; i < 33; ++i) {
        const auto& row = table.Rows[i];
        // Odd indexes are drop levels, so row1 is Collect and row2 is Drop Mode. With 33 rows the
        // sequence also ends on Collect.
        const bool drop = i % 2 == 1;
        EXPECT_EQ(row.Game_, "M3");
        EXPECT_EQ(row.Mode_, drop ? "Drop Mode" : "Collect") << i;
        EXPECT_EQ(row.GoalItem_, drop ? "blueprint" : "") << i;
        EXPECT_EQ(row.Difficulty_, i < 10 ? early[i] : 4) << i;
        EXPECT_EQ(row.Unlock_, i == 0 ? "power_up:1" : i == 1 ? "power_up:2" : "") << i;
    }
    EXPECT_EQ(table.Rows[1].GetStringData("GoalItem"), "blueprint");
    EXPECT_EQ(table.Rows[0].GetStringData("GoalItem"), "");
    EXPECT_EQ(table.Rows[0].GetStringData("Difficulty"), "1");
}

TEST(LevelMiniGameTest, EveryModeNamesADifficultyRow) {
    const auto& difficulty = LevelDifficulty::Instance();
    engine::LogCapture capture;
    for (const auto& row : LevelMiniGame::Instance().Rows) {
        // Modes are written with blanks and row names with underscores, so "Drop Mode" has to
        // become "Drop_Mode" before the lookup.
        EXPECT_NE(difficulty.GetRow(BlanksToUnderscores(row.Mode_)), nullptr) << row.Mode_;
    }
    EXPECT_TRUE(capture.Messages().empty());
}

}  // namespace
