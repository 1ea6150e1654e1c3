/*
 * Checks the generated cat outfit table, whose thirty rows are laid out as six kinds with five
 * options each. The first test derives the numbers of each row from its position, and the second
 * repeats the searches that depend on those numbers and on names compared without case.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "TableChecks.h"
#include "content/generated/CatOutfit.h"
#include "engine/core/Log.h"

namespace {

using table_checks::Lower;

TEST(CatOutfitTest, ThirtyPiecesFiveOfEachKind) {
    const auto& table = table_checks::BuiltWithoutErrors<CatOutfit>();
    table_checks::ExpectNumberedRowNames(table.rowNames, "row", 30);
    EXPECT_EQ(CatOutfitRow::Length, 7);

    const std::string kinds[] = {"Hat", "Glasses", "Bow", "Necklace", "Clothes", "Bell"};
    std::set<std::string> names;
    for (int i = 0; i < 30; ++i) {
        const auto& row = table.Rows[i];
        EXPECT_EQ(row.No_, i + 1);
        // Position 27 gives number 28, kind 27 / 5 = 5, which is Bell in category 6, and option 27
        // % 5 + 1 = 3.
        EXPECT_EQ(row.Type_, kinds[i / 5]);
        EXPECT_EQ(row.CategoryIdx_, i / 5 + 1);
        EXPECT_EQ(row.OptionsIdx_, i % 5 + 1);
        // Names are compared in lower case because the search below ignores case, and two such
        // names would hide the later row.
        EXPECT_TRUE(names.insert(Lower(row.Name_)).second) << row.Name_;
        // Options 4 and 5 are found nowhere yet; the others in five places.
        EXPECT_EQ(row.Pieces_.size(), row.OptionsIdx_ >= 4 ? 0u : 5u) << row.Name_;
        EXPECT_FALSE(row.Description_.empty());
    }
}

TEST(CatOutfitTest, ReaderLookups) {
    const auto& rows = CatOutfit::Instance().Rows;
    auto storageIndex = [&](const std::string& name) {
        for (const auto& row : rows) {
            // The index comes from the row's number, not from the loop, so it relies on the
            // numbering checked above. An unknown name gives -1.
            if (Lower(row.Name_) == Lower(name)) return row.No_ - 1;
        }
        return -1;
    };
    EXPECT_EQ(storageIndex("golden bell"), 27);
    EXPECT_EQ(storageIndex("GOLDEN BELL"), 27);
    const CatOutfitRow* bow3 = nullptr;
    for (const auto& row : rows) {
        if (Lower(row.Type_) == "bow" && row.OptionsIdx_ == 3) {
            bow3 = &row;
            break;
        }
    }
    ASSERT_NE(bow3, nullptr);
    EXPECT_EQ(bow3->Name_, "Vermilion Bow");
    // Repeated places stay in the list.
    std::map<std::string, int> places;
    // Counting shows that the list is no set: garage fills three of the five entries of the first
    // piece.
    for (const auto& place : rows[0].Pieces_) ++places[place];
    EXPECT_EQ(places["garage"], 3);
    EXPECT_EQ(rows[2].Pieces_[2], "roof garden");
}

}  // namespace
