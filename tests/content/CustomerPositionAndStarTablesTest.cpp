// The customer figure placements and the mastery-star rules of a scene.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "content/generated/HOCustomerPositions.h"
#include "content/generated/SceneStarData.h"
#include "tests/content/ContentCheck.h"

namespace {

// Checks the generated figure placements and star rows, by direct indexing and by lookups with a
// name or an id. Both tests assert the row count first, because the loops and fixed indices after
// it rely on it. The star test gathers the modes named by the last two rows into one set and then
// holds the first twelve rows against that set.
TEST(CustomerPositionAndStarTablesTest, FiguresScaleEvenly) {
    const auto& table = HOCustomerPositions::Instance();
    ASSERT_EQ(table.Rows.size(), 17u);
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        EXPECT_EQ(table.rowNames[i], "cust" + std::to_string(i + 1));
        EXPECT_EQ(table.Rows[i].Scale_.x, table.Rows[i].Scale_.y) << table.Rows[i].Name_;
        EXPECT_GT(table.Rows[i].Scale_.x, 0);
    }
    const auto* korean = table.GetRow("cust11");
    ASSERT_NE(korean, nullptr);
    EXPECT_EQ(korean->Position_.x, 6.0f);
    EXPECT_EQ(korean->Position_.y, -141.9f);
    // The string form pads to two decimals: 6.0 and -141.9 read back as "(6.00, -141.90)".
    EXPECT_EQ(korean->GetStringData("Position"), "(6.00, -141.90)");
    EXPECT_EQ(table.Rows[0].GetStringData("Position"), "(2.20, -126.70)");
}

TEST(CustomerPositionAndStarTablesTest, StarsUseKnownModesAndFullChances) {
    const auto& table = SceneStarData::Instance();
    const char* names[] = {"star0", "star1", "star2", "star3", "star4",  "star5",       "star5lv2",
                           "star6", "star7", "star8", "star9", "star10", "AllGameMode", "BonusMode"};
    ASSERT_EQ(table.Rows.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(table.rowNames[i], names[i]);
    }

    const auto& all = table.GetRow(SceneStarData::rowIds::AllGameMode)->HOGameMode_;
    const auto& bonus = table.GetRow(SceneStarData::rowIds::BonusMode)->HOGameMode_;
    std::set<std::string> modes(all.begin(), all.end());
    modes.insert(bonus.begin(), bonus.end());
    // With the dash gone from the set, an entry whose mode part is a dash fails the lookup further
    // down.
    modes.erase("-");
    for (std::size_t i = 0; i < 12; ++i) {
        const auto& star = table.Rows[i];
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(star.DropRegular_.size(), star.DropRegularChance_.size());
        EXPECT_FLOAT_EQ(std::accumulate(star.DropRegularChance_.begin(), star.DropRegularChance_.end(), 0.0f), 100);
        for (const auto& entry : star.DropRegular_) {
            EXPECT_TRUE(content_check::ParseAmountFirst(entry)) << entry;
        }
        // A lone dash means the star has no modes. Such a row must cost no energy, and it skips
        // the loop below, which demands two parts around an underscore and would fail on a dash.
        if (star.HOGameMode_ == std::vector<std::string>{"-"}) {
            EXPECT_EQ(star.BonusModeEnergyCost_, 0);
            continue;
        }
        for (const auto& mode : star.HOGameMode_) {
            auto parts = content_check::Split(mode, '_');
            ASSERT_EQ(parts.size(), 2u) << mode;
            EXPECT_EQ(modes.count(parts[0]), 1u) << mode;
            EXPECT_TRUE(content_check::IsDigits(parts[1])) << mode;
        }
    }
    EXPECT_EQ(table.Rows[5].HOGameMode_, (std::vector<std::string>{"-"}));
    EXPECT_TRUE(table.Rows[12].DropRegular_.empty());
    EXPECT_TRUE(table.Rows[13].DropRegularChance_.empty());
}

}  // namespace
