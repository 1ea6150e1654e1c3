/*
 * Checks the collectable items by shape and by use. The first test pins 46 rows whose id is their
 * position, with rarities 0 to 3 and names that stay unique when letter case is ignored. The
 * second filters the rows by rarity and unlocked rooms and looks up a name with and without regard
 * to case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "TableChecks.h"
#include "content/generated/ItemCollection.h"
#include "engine/core/Log.h"

namespace {

using table_checks::Lower;

TEST(ItemCollectionTest, FortySixItemsIdEqualsPosition) {
    const auto& table = table_checks::BuiltWithoutErrors<ItemCollection>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 46);
    EXPECT_EQ(ItemCollectionRow::Length, 4);
    std::set<std::string> names;
    for (int i = 0; i < 46; ++i) {
        const auto& row = table.Rows[i];
        EXPECT_EQ(row.Id_, i);
        EXPECT_GE(row.Rarity_, 0);
        EXPECT_LE(row.Rarity_, 3);
        EXPECT_TRUE(row.ReqRoom_ == 0 || row.ReqRoom_ == 1) << row.Name_;
        EXPECT_TRUE(names.insert(Lower(row.Name_)).second) << row.Name_;
    }
    const auto& marble = table.Rows[34];
    EXPECT_EQ(marble.Name_, "Marble Stone");
    EXPECT_EQ(marble.Rarity_, 3);
    EXPECT_EQ(marble.ReqRoom_, 0);
}

TEST(ItemCollectionTest, RandomItemPoolsAndNameLookups) {
    const auto& rows = ItemCollection::Instance().Rows;
    // An item joins once more rooms are unlocked than its ReqRoom_, so one room admits only items
    // with 0. With two rooms, Faux Fur and Amber join the five items of rarity 3. Names come out
    // in table order, so moving rows changes the expected lists.
    auto pool = [&](int rarity, int unlockedRooms) {
        std::vector<std::string> names;
        for (const auto& row : rows) {
            if (row.Rarity_ == rarity && row.ReqRoom_ < unlockedRooms) names.push_back(row.Name_);
        }
        return names;
    };
    EXPECT_EQ(pool(3, 1), (std::vector<std::string>{"Blackwood", "Marble Stone", "Silk", "Titanium", "Gold Metal"}));
    EXPECT_EQ(pool(3, 2), (std::vector<std::string>{"Blackwood", "Marble Stone", "Silk", "Titanium", "Gold Metal",
                                                    "Faux Fur", "Amber"}));
    // The exact search has to miss and the lowered one has to hit, so code that looks for this
    // name must ignore letter case.
    auto exact = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Name_ == "nut and bolt"; });
    EXPECT_EQ(exact, rows.end());
    auto folded = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return Lower(r.Name_) == "nut and bolt"; });
    ASSERT_NE(folded, rows.end());
    EXPECT_EQ(folded->Id_, 2);
}

}  // namespace
