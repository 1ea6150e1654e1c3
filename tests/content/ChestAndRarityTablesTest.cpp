// The extra pieces, the rarity lists and the treasure chests.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "content/generated/ExtraItem.h"
#include "content/generated/ItemRarity.h"
#include "content/generated/TreasureChest.h"
#include "engine/core/Log.h"
#include "tests/content/ContentCheck.h"

namespace {

TEST(ChestAndRarityTablesTest, ExtraItemsAreNamedWithoutBlanks) {
    const auto& table = ExtraItem::Instance();
    ASSERT_EQ(table.Rows.size(), 33u);
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        // The row name is the display name with its blanks taken out, so "Rubber Band" is found as
        // RubberBand.
        EXPECT_EQ(table.rowNames[i], content_check::WithoutBlanks(table.Rows[i].Name_));
        EXPECT_GT(table.Rows[i].Price_, 0);
    }
    const auto* rubberBand = table.GetRow("RubberBand");
    ASSERT_NE(rubberBand, nullptr);
    EXPECT_EQ(rubberBand->Name_, "Rubber Band");
    EXPECT_EQ(rubberBand->Price_, 4);
    // Created before the lookup so that the error logged by the miss lands in it. The display name
    // with its blank is not a valid key.
    engine::LogCapture capture;
    EXPECT_EQ(table.GetRow("Rubber Band"), nullptr);
    EXPECT_TRUE(capture.Contains("Rubber Band is not a member of the rowIds enumeration."));
}

TEST(ChestAndRarityTablesTest, RarityListsFollowTheRarityOrder) {
    const auto& rows = ItemRarity::Instance().Rows;
    // Stops here on a wrong count, since the loop below indexes four rows without checking again.
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"Ordinary", "Uncommon", "Rare", "Epic"};
    // The sizes are fixed numbers, so adding or removing an item in a list means changing its
    // entry here too.
    const std::size_t sizes[] = {36, 36, 45, 31};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ItemRarity::Instance().rowNames[i], names[i]);
        EXPECT_EQ(rows[i].RarityName_, names[i]);
        EXPECT_EQ(rows[i].Items_.size(), sizes[i]);
    }
}

TEST(ChestAndRarityTablesTest, ChestWeightsAddUpToOneHundred) {
    const auto& table = TreasureChest::Instance();
    // This count also keeps names[i] within its eight entries in the loop.
    ASSERT_EQ(table.Rows.size(), 8u);
    const char* names[] = {"woodchest",      "silverchest",       "goldchest",      "platinumchest",
                           "halloweenchest", "thanksgivingchest", "christmaschest", "valentinechest"};
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const auto& chest = table.Rows[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(table.rowNames[i], names[i]);
        // The display name must give the row name once its blanks are removed and it is put in
        // lower case.
        EXPECT_EQ(content_check::Lower(content_check::WithoutBlanks(chest.Name_)), names[i]);
        // Four weights, as many as there are rows in the rarity table.
        ASSERT_EQ(chest.ItemRarity_.size(), 4u);
        // The weights must total exactly 100, so raising one means lowering another. The first
        // chest has 80 + 10 + 7 + 3.
        EXPECT_EQ(std::accumulate(chest.ItemRarity_.begin(), chest.ItemRarity_.end(), 0), 100);
        EXPECT_GE(chest.Duration_, 3);
        EXPECT_LE(chest.Duration_, 720);
        EXPECT_TRUE(chest.BoosterMaxPriceType_ == "money" || chest.BoosterMaxPriceType_ == "gem");
        // The order of the rows carries meaning: indexes 0 to 3 are the regular chests, and 4 to 7
        // the event chests.
        EXPECT_EQ(chest.IsEventChest_, i >= 4);
        // Each reward entry must parse with its amount in front. A chest with no rewards passes,
        // as the loop then has nothing to check.
        for (const auto& entry : chest.Reward_) {
            EXPECT_TRUE(content_check::ParseAmountFirst(entry)) << entry;
        }
    }
    EXPECT_EQ(table.Rows[0].ItemRarity_, (std::vector<int32_t>{80, 10, 7, 3}));
}

}  // namespace
