/*
 * Checks the level table as a grid of forty rows, twenty levels for each of two rooms, and then
 * through two linear searches over the same shared table. A goal of 0 is a real value, found at
 * level 20, so the searches answer -1 when nothing matches. The last test looks up reward names in
 * BoosterData, which ties the two tables together.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableChecks.h"
#include "content/generated/BoosterData.h"
#include "content/generated/PlayerLevel.h"
#include "engine/core/Log.h"

namespace {

int GoalOf(int room, int level) {
    for (const auto& row : PlayerLevel::Instance().Rows) {
        if (row.RoomIdx_ == room && row.Level_ == level) return row.GoalPrestige_;
    }
    return -1;
}

// Keeps the level of the last matching row, not the highest, so the result is the cap only while
// levels rise within a room.
int LevelCapOf(int room) {
    int cap = -1;
    for (const auto& row : PlayerLevel::Instance().Rows) {
        if (row.RoomIdx_ == room) cap = row.Level_;
    }
    return cap;
}

TEST(PlayerLevelTest, TwentyLevelsForEachOfTwoRooms) {
    const auto& table = table_checks::BuiltWithoutErrors<PlayerLevel>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 40);
    EXPECT_EQ(PlayerLevelRow::Length, 5);
    for (int i = 0; i < 40; ++i) {
        const auto& row = table.Rows[i];
        const bool last = row.Level_ == 20;
        // Row 20 gives 20 / 20 = 1 and 20 % 20 + 1 = 1, which is room 1 at level 1.
        EXPECT_EQ(row.RoomIdx_, i / 20);
        EXPECT_EQ(row.Level_, i % 20 + 1);
        EXPECT_EQ(row.GoalPrestige_ == 0, last) << i;
        EXPECT_LE(row.GoalPrestige_, 4000);
        // Levels 1 to 16 carry two rewards, 17 to 19 three, and level 20 none.
        EXPECT_EQ(row.Reward_.size(), last ? 0u : row.Level_ >= 17 ? 3u : 2u) << i;
        EXPECT_EQ(row.BonusGem_ == 0, last) << i;
        EXPECT_LE(row.BonusGem_, 25);
        for (const auto& reward : row.Reward_) EXPECT_GT(table_checks::ParseAmount(reward).count, 0) << reward;
    }
}

TEST(PlayerLevelTest, ReaderSearches) {
    EXPECT_EQ(GoalOf(1, 3), 350);
    EXPECT_EQ(GoalOf(0, 20), 0);
    EXPECT_EQ(GoalOf(0, 1), 50);
    EXPECT_EQ(LevelCapOf(0), 20);
    EXPECT_EQ(LevelCapOf(1), 20);
    // Rooms 2 and 3 have no rows; the experience reader guards against it.
    EXPECT_EQ(LevelCapOf(2), -1);
    const auto& rows = PlayerLevel::Instance().Rows;
    EXPECT_EQ(rows[20].GetStringData("Level"), "1");
    EXPECT_EQ(rows[20].GetStringData("RoomIdx"), "1");
    EXPECT_EQ(rows[0].GetStringData("Reward"), rows[0].GetStringDataByIndex(1));
    EXPECT_EQ(rows[0].GetStringData("Reward").find("magnifier"), std::string::npos);
}

TEST(PlayerLevelTest, HintRewardsNameAmulets) {
    for (const auto& row : PlayerLevel::Instance().Rows) {
        for (const auto& reward : row.Reward_) {
            auto name = table_checks::ParseAmount(reward).name;
            // These rewards need no booster row; any other name must equal a NameKey_ exactly.
            if (name == "money" || name == "gem" || name.ends_with(" package")) continue;
            bool amulet = false;
            for (const auto& booster : BoosterData::Instance().Rows) amulet = amulet || booster.NameKey_ == name;
            EXPECT_TRUE(amulet) << reward;
        }
    }
}

}  // namespace
