// The decorating tips and fun facts: their blocks of subject, kind, place
// and condition, and their texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/generated/TipsAndFacts.h"

namespace {

// One run of consecutive rows that agree in the four text columns. The row numbers count from 1
// and both ends belong to the run.
struct Block {
    int first, last;
    const char* subject;
    const char* category;
    const char* location;
    const char* requirement;  // "" for none
};

// The runs must be in row order without gap or overlap, as the test below walks them once from
// start to end: {3, 6, ...} has to be followed by a run that starts at 7. Neighbours differ in at
// least one column; rows 55 and 56, for example, differ only in the level they require.
const Block kBlocks[] = {
    {1, 2, "Painting", "Tips", "SummaryALL", ""},
    {3, 6, "Painting", "Fun Fact", "SummaryALL", ""},
    {7, 7, "Painting", "Tips", "SummaryALL", ""},
    {8, 8, "Painting", "Fun Fact", "SummaryALL", ""},
    {9, 9, "Painting", "Tips", "SummaryALL", ""},
    {10, 10, "Fengshui", "Fun Fact", "SummaryALL", ""},
    {11, 11, "Fengshui", "Tips", "SummaryALL", ""},
    {12, 13, "Fengshui", "Fun Fact", "SummaryALL", ""},
    {14, 14, "Painting", "Tips", "SummaryALL", ""},
    {15, 23, "Furnishing", "Tips", "SummaryALL", ""},
    {24, 29, "Furnishing", "Fun Fact", "SummaryALL", ""},
    {30, 41, "Home", "Fun Fact", "SummaryALL", ""},
    {42, 43, "Lighting", "Fun Fact", "SummaryALL", ""},
    {44, 45, "Lighting", "Tips", "SummaryALL", ""},
    {46, 47, "Lighting", "Fun Fact", "SummaryALL", ""},
    {48, 54, "", "Fun Fact", "SummaryALL", ""},
    {55, 55, "Hidden Object", "Tips", "SummaryHO", "game_level:>= 4"},
    {56, 56, "Hidden Object", "Tips", "SummaryHO", "game_level:>= 9"},
    {57, 58, "Hidden Object", "Tips", "SummaryHO", "game_level:>= 2"},
    {59, 59, "Hidden Object", "Tips", "SummaryHO", ""},
    {60, 65, "Match 3", "Tips", "SummaryM3", "game_level:>= 3"},
    {66, 75, "Jigsaw", "Fun Fact", "SummaryJIGSAW", "game_level:>= 12"},
    {76, 78, "Mahjong", "Fun Fact", "SummaryMAHJONG", "game_level:>= 21"},
};

// Takes a row number as the row names count it, so Row(1) reads index 0 and Row(78) index 77. A
// number outside the table makes at() throw, which fails the test instead of reading past the end.
const TipsAndFactsRow& Row(int number) {
    return TipsAndFacts::Instance().Rows.at(static_cast<std::size_t>(number - 1));
}

TEST(TipsAndFactsTest, RowsComeInTheirBlocks) {
    // Fatal on a mismatch, because the loop below reads every row up to 78.
    ASSERT_EQ(TipsAndFacts::Instance().Rows.size(), 78u);
    int next = 1;
    for (const auto& block : kBlocks) {
        // After the run 3 to 6, next is 7, so a gap or an overlap in the block list shows here
        // before any row is blamed for it.
        EXPECT_EQ(block.first, next);
        for (int n = block.first; n <= block.last; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(TipsAndFacts::Instance().rowNames[n - 1], "row" + std::to_string(n));
            EXPECT_EQ(Row(n).Subject_, block.subject);
            EXPECT_EQ(Row(n).Category_, block.category);
            EXPECT_EQ(Row(n).Location_, block.location);
            std::vector<std::string> requirement;
            // A row without a condition must have an empty list, not a list with one blank entry.
            // Row 55 expects the single entry "game_level:>= 4".
            if (*block.requirement) requirement.push_back(block.requirement);
            EXPECT_EQ(Row(n).Requirements_, requirement);
        }
        next = block.last + 1;
    }
    // The last run ends at 78, which leaves next at 79. Together with the check at the start of
    // each run this proves that the blocks cover every row exactly once.
    EXPECT_EQ(next, 79);
    EXPECT_EQ(TipsAndFactsRow::Length, 5);
}

TEST(TipsAndFactsTest, TextsAreFilledUniqueAndTrimmed) {
    std::set<std::string> texts;
    for (const auto& row : TipsAndFacts::Instance().Rows) {
        // Fatal, since back() below is undefined for an empty string.
        ASSERT_FALSE(row.Text_.empty());
        // insert reports in second whether the text was new, so the second copy of a repeated text
        // fails and is printed.
        EXPECT_TRUE(texts.insert(row.Text_).second) << row.Text_;
        EXPECT_NE(row.Text_.back(), ' ');
        EXPECT_EQ(row.Text_.find('\n'), std::string::npos);
    }
    // Samples at the edges of blocks: rows 1, 10, 15, 30, 55, 56 and 60 open a block and row 65
    // closes one. A text that slipped by one row therefore shows up as a mismatch.
    EXPECT_EQ(Row(1).Text_, "The color blue boosts productivity, excellent for the office!");
    EXPECT_EQ(Row(10).Text_, "Red front doors are known to create a welcoming energy in Chinese Feng Shui");
    EXPECT_EQ(Row(15).Text_,
              "Poorly organized rooms have negative effects on your mood and deeply irritate the emotional senses of "
              "people in it");
    EXPECT_EQ(Row(30).Text_, "Most homeowners tend to stay in their homes for about six years");
    EXPECT_EQ(Row(55).Text_,
              "Find loose coins in every Hidden Object level to get bonus money! Though it's a small amount, they add "
              "up pretty quickly!");
    EXPECT_EQ(Row(56).Text_,
              "Find Quillmoth Logos in every Hidden Object level to get bonus money! The game developer loves it when "
              "you try to find their logos!");
    EXPECT_EQ(Row(60).Text_, "Match 4 (four) items to make a Cross bomb");
    EXPECT_EQ(Row(65).Text_,
              "The Color Bomb is charged up after you blow up 6 bombs of any kind. Use it to remove all items of the "
              "same color!");
}

}  // namespace
