// The hidden-object scene sheet: sixteen scenes (the length of a player
// record list), their item pools, drop chances and unlock conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/generated/SceneInfo.h"
#include "tests/content/ContentCheck.h"

namespace {

const std::vector<SceneInfoRow>& Rows() { return SceneInfo::Instance().Rows; }

// The scene lookup of hidden-object play: exact name, "any" and empty give -1.
int SceneIdxFromName(const std::string& name) {
    // Both inputs mean no particular scene and get the same answer as an unknown name.
    if (name.empty() || name == "any") return -1;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        // Returns the zero-based position, one below No_: "Garage" gives 1 while its row has No_
        // 2. The first match wins, so the lookup relies on names being unique.
        if (Rows()[i].Name_ == name) return static_cast<int>(i);
    }
    return -1;
}

TEST(SceneInfoTest, HasSixteenNamedScenes) {
    ASSERT_EQ(Rows().size(), 16u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const auto& row = Rows()[i];
        EXPECT_EQ(SceneInfo::Instance().rowNames[i], "row" + std::to_string(i + 1));
        EXPECT_EQ(row.No_, static_cast<int>(i + 1));
        EXPECT_EQ(row.Type_, "Normal");
        // insert reports false for a name already in the set, so the second of two equal names
        // fails.
        EXPECT_TRUE(names.insert(row.Name_).second) << row.Name_;
    }
    EXPECT_EQ(SceneIdxFromName("Garage"), 1);
    EXPECT_EQ(SceneIdxFromName("garage"), -1);
    EXPECT_EQ(SceneIdxFromName("any"), -1);
    EXPECT_EQ(SceneInfoRow::Length, 17);
}

TEST(SceneInfoTest, PoolsHoldSixteenItems) {
    // Holds No_ values, not positions. These four scenes need a full second pool of sixteen; the
    // others must leave it empty.
    const std::set<int> secondPool = {1, 2, 4, 5};
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name_);
        EXPECT_EQ(row.ItemDrop_.size(), 16u);
        // A set drops repeats, so sixteen here means that no item is listed twice in the pool.
        EXPECT_EQ(content_check::ToSet(row.ItemDrop_).size(), 16u);
        EXPECT_EQ(row.ItemDrop2_.size(), secondPool.count(row.No_) ? 16u : 0u);
        for (const auto& item : row.ItemDrop_) {
            EXPECT_EQ(item, content_check::Lower(item));
        }
    }
}

TEST(SceneInfoTest, EachChanceListExtendsTheOneBefore) {
    // The fifth list in full. The shorter lists must be its opening part, so changing an early
    // chance means changing it in every list that contains it, for every scene.
    const std::vector<float> longest = {85, 65, 5, 75, 50, 30, 30, 60, 3, 5, 65, 25, 50, 5, 3, 2};
    for (const auto& row : Rows()) {
        const std::vector<float>* lists[] = {&row.DropItemChance1_, &row.DropItemChance2_, &row.DropItemChance3_,
                                             &row.DropItemChance4_, &row.DropItemChance5_};
        for (std::size_t k = 0; k < 5; ++k) {
            // The lengths are 4, 7, 10, 13 and 16. This must hold before the comparison below,
            // which reads as many values from the reference as the list has and would run past its
            // end for a longer list.
            ASSERT_EQ(lists[k]->size(), 4 + 3 * k) << row.Name_;
            EXPECT_TRUE(std::equal(lists[k]->begin(), lists[k]->end(), longest.begin())) << row.Name_;
        }
    }
}

TEST(SceneInfoTest, UnlockConditionsNameEarlierScenesAndKnownKinds) {
    // Holds the names of the rows already passed. A row is added only after its own check, so a
    // scene can name neither itself nor a later one as its condition.
    std::set<std::string> before;
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.Name_);
        if (row.UnlockScene_ != "-") {
            EXPECT_EQ(before.count(row.UnlockScene_), 1u) << row.UnlockScene_;
        }
        before.insert(row.Name_);
        EXPECT_GE(row.UnlockStar_, 0);
        EXPECT_GE(row.PlayerLevel_, 0);
        // "-" stands for no requirement, and the type and the list must agree on it: both have it
        // or neither does.
        if (row.SpecialRequirementsType_ == "-") {
            EXPECT_EQ(row.SpecialRequirements_, (std::vector<std::string>{"-"}));
        } else {
            EXPECT_TRUE(row.SpecialRequirementsType_ == "Collect Item Collection" ||
                        row.SpecialRequirementsType_ == "Collect Item");
            EXPECT_NE(row.SpecialRequirements_, (std::vector<std::string>{"-"}));
        }
        ASSERT_FALSE(row.CatPieces_.empty());
        for (const auto& piece : row.CatPieces_) {
            auto parts = content_check::Split(piece, ' ');
            // A piece is a word and a number; the count is asserted before the second part is
            // read.
            ASSERT_EQ(parts.size(), 2u) << piece;
            EXPECT_TRUE(content_check::IsDigits(parts[1])) << piece;
        }
    }
    EXPECT_EQ(Rows()[15].SpecialRequirements_,
              (std::vector<std::string>{"Milk", "Ear Muff", "Ginger Tea", "Magazine", "Gramophone"}));
    EXPECT_TRUE(Rows()[0].ChallengingModeAvailable_);
    EXPECT_FALSE(Rows()[2].ChallengingModeAvailable_);
}

}  // namespace
