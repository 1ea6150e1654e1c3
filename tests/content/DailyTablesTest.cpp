// The daily tables that ship for features still to come: the 31-day reward
// calendar, the login prizes and the two quest pools.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/generated/DailyBonus.h"
#include "content/generated/DailyLogin.h"
#include "content/generated/DailyQuest.h"
#include "content/generated/FirstDailyQuest.h"
#include "engine/core/Log.h"
#include "tests/content/ContentVocabulary.h"

namespace {

// Holds the daily tables to fixed row counts, known vocabulary and a few sample cells. The
// calendar and daily quest tests derive expectations from the row index, so reordering rows breaks
// them even when the contents stay the same. Quest tasks are checked in both directions: tasks in
// the tables must be in the shared vocabulary, and the vocabulary may hold just one task that the
// daily pool leaves out. The last test covers lookups by row name and by column name.
TEST(DailyTablesTest, CalendarGivesChestsAndGemsOnTheirDays) {
    const auto& rows = DailyBonus::Instance().Rows;
    ASSERT_EQ(rows.size(), 31u);
    const std::set<std::string> kinds = {"Gem", "Amulet", "Material", "Item", "Chest"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        int day = static_cast<int>(i + 1);
        SCOPED_TRACE(day);
        EXPECT_EQ(row.Day_, day);
        EXPECT_EQ(kinds.count(row.RewardType_), 1u);
        EXPECT_GE(row.Amount_, 1);
        // Comparing two booleans checks both directions: chests fall on days 6, 12, 18, 24 and 30
        // and nowhere else, gems on 1, 7, 13, 19, 25 and 31.
        EXPECT_EQ(row.RewardType_ == "Chest", day % 6 == 0);
        EXPECT_EQ(row.RewardType_ == "Gem", day % 6 == 1);
        if (row.RewardType_ == "Gem") {
            EXPECT_EQ(row.Reward_, "gem");
        }
        if (row.RewardType_ == "Chest") {
            EXPECT_NE(row.Reward_.find(" chest"), std::string::npos);
        }
    }
    EXPECT_EQ(rows[30].Amount_, 15);
    EXPECT_EQ(DailyBonusRow::Length, 4);
}

TEST(DailyTablesTest, LoginPrizesGrowToTheGrandPrize) {
    const auto& rows = DailyLogin::Instance().Rows;
    ASSERT_EQ(rows.size(), 5u);
    const char* items[] = {"money", "magnifier", "binoculars", "magnet", "gem"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].Item_, items[i]);
        EXPECT_LT(rows[i].Prize_, rows[i].GrandPrize_);
    }
    EXPECT_EQ(rows[0].Prize_, 200);
    EXPECT_EQ(rows[0].GrandPrize_, 500);
}

TEST(DailyTablesTest, QuestsCountKnownTasks) {
    const auto& quests = DailyQuest::Instance().Rows;
    ASSERT_EQ(quests.size(), 60u);
    const std::set<std::string> prizes = {"Money", "Magnifier", "Binoculars", "Magnet", "Gem"};
    std::set<std::string> tasks(content_vocabulary::kQuestTasks.begin(), content_vocabulary::kQuestTasks.end());
    std::set<std::string> used;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const auto& quest = quests[i];
        SCOPED_TRACE(quest.Description_);
        // Rows 1 to 30 form category 1 and rows 31 to 60 category 2, which is why row31 reads back
        // as "2" in the lookup test.
        EXPECT_EQ(quest.Category_, i < 30 ? 1 : 2);
        EXPECT_EQ(prizes.count(quest.PrizeType_), 1u);
        EXPECT_GE(quest.PrizeAmount_, 1);
        ASSERT_EQ(tasks.count(quest.Task_), 1u) << quest.Task_;
        used.insert(quest.Task_);
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test.
        bool timed = quest.Task_.rfind("FINISH_", 0) == 0;
        if (timed) {
            EXPECT_TRUE(quest.TaskTarget_ == 25 || quest.TaskTarget_ == 50);
        }
    }
    // A task added to the vocabulary without a daily quest turns up here and fails the comparison,
    // and so does a daily quest that starts to use PLAY_MINIGAME.
    std::set<std::string> unused;
    for (const auto& task : tasks) {
        if (!used.count(task)) unused.insert(task);
    }
    EXPECT_EQ(unused, (std::set<std::string>{"PLAY_MINIGAME"}));

    const auto& first = FirstDailyQuest::Instance().Rows;
    ASSERT_EQ(first.size(), 8u);
    for (const auto& quest : first) {
        EXPECT_EQ(tasks.count(quest.Task_), 1u) << quest.Task_;
        EXPECT_EQ(prizes.count(quest.PrizeType_), 1u) << quest.PrizeType_;
    }
    EXPECT_EQ(first[5].PrizeType_, "Magnet");
    EXPECT_EQ(FirstDailyQuestRow::Length, 5);
}

TEST(DailyTablesTest, QuestLookups) {
    const auto* last = DailyQuest::Instance().GetRow("row60");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Description_, "Drop 15 rare Items in Match 3 - Drop minigame");
    {
        engine::LogCapture capture;
        EXPECT_EQ(DailyQuest::Instance().GetRow("row61"), nullptr);
        EXPECT_TRUE(capture.Contains("row61 is not a member of the rowIds enumeration."));
    }
    const auto* minigame = DailyQuest::Instance().GetRow("row31");
    ASSERT_NE(minigame, nullptr);
    EXPECT_EQ(minigame->GetStringData("Category"), "2");
    // Column names are case-sensitive, and an unmatched one gives an empty string.
    EXPECT_EQ(minigame->GetStringData("category"), "");
}

}  // namespace
