// The social levels and the VIP levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/generated/SocialLevel.h"
#include "content/generated/VIPData.h"
#include "engine/core/Log.h"

namespace {

TEST(SocialAndVipTablesTest, SocialLevelsRaiseStaminaByTwo) {
    const auto& rows = SocialLevel::Instance().Rows;
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Runs from 10 in the first row to 30 in the eleventh (10 + 2 * 10).
        EXPECT_EQ(rows[i].Stamina_, 10 + 2 * static_cast<int>(i));
        // The first row has no predecessor. The last is left out because its needed influence is
        // 0, which would break the rising order.
        if (i > 0 && i + 1 < rows.size()) {
            EXPECT_GT(rows[i].InfluenceNeeded_, rows[i - 1].InfluenceNeeded_);
        }
    }
    EXPECT_EQ(rows.back().InfluenceNeeded_, 0);
    // Created before the lookup so that the logged message is caught; "row12" is one past the end.
    engine::LogCapture capture;
    EXPECT_EQ(SocialLevel::Instance().GetRow("row12"), nullptr);
    EXPECT_TRUE(capture.Contains("row12 is not a member of the rowIds enumeration."));
}

TEST(SocialAndVipTablesTest, VipBonusesGrowWithSpending) {
    const auto& rows = VIPData::Instance().Rows;
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.Level_, static_cast<int>(i + 1));
        EXPECT_GE(row.MaxEnergyAdd_, 0);
        EXPECT_LE(row.MaxEnergyAdd_, 0.3f);
        EXPECT_GE(row.DropRareItemAdd_, 0);
        EXPECT_LE(row.DropRareItemAdd_, 0.15f);
        EXPECT_FALSE(row.Reward_.empty());
        // The checks below compare with the row before, which the first level does not have.
        if (i == 0) continue;
        EXPECT_GT(row.SpendingNeeded_, rows[i - 1].SpendingNeeded_);
        // The restore rate is the one value that must fall, from 160 at the first level to 50 at
        // the last.
        EXPECT_LT(row.EnergyRestoreRate_, rows[i - 1].EnergyRestoreRate_);
        EXPECT_GT(row.ExpAdd_, rows[i - 1].ExpAdd_);
        // Equal neighbours are allowed here, while spending, restore rate and experience must
        // change at each level.
        EXPECT_GE(row.MaxEnergyAdd_, rows[i - 1].MaxEnergyAdd_);
    }
    EXPECT_FLOAT_EQ(rows.front().SpendingNeeded_, 5.99f);
    EXPECT_FLOAT_EQ(rows.back().SpendingNeeded_, 595.9f);
    EXPECT_EQ(rows.back().Reward_, (std::vector<std::string>{"5000 money", "50 gem", "500 materials"}));
    EXPECT_EQ(rows.front().EnergyRestoreRate_, 160);
    EXPECT_EQ(rows.back().EnergyRestoreRate_, 50);
}

}  // namespace
