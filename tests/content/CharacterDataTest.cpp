// The customer sheet: one row per customer character, found by character
// number, with the patience step of that customer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/generated/CharacterData.h"
#include "tests/content/ContentCheck.h"
#include "tests/content/ContentVocabulary.h"

namespace {

const std::vector<CharacterDataRow>& Rows() { return CharacterData::Instance().Rows; }

// The lookup of hidden-object play: the first row with the character number.
const CharacterDataRow* Find(int character) {
    // Returns a pointer into the table itself, so callers can compare addresses to learn which row
    // was found. A number without a row gives null.
    for (const auto& row : Rows()) {
        if (row.ID_ == character) return &row;
    }
    return nullptr;
}

TEST(CharacterDataTest, EveryCustomerIsACharacterWithItsOwnName) {
    ASSERT_EQ(Rows().size(), 17u);
    std::set<int> ids;
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        const auto& row = Rows()[i];
        SCOPED_TRACE(row.Name_);
        EXPECT_EQ(CharacterData::Instance().rowNames[i], "cust" + std::to_string(i + 1));
        EXPECT_TRUE(ids.insert(row.ID_).second) << "the character number is the key";
        // These two stop the test instead of letting it go on, because the number is used as an
        // index into kCharacterIds just below. Number 0 is not allowed for a customer.
        ASSERT_GE(row.ID_, 1);
        ASSERT_LT(row.ID_, static_cast<int>(content_vocabulary::kCharacterIds.size()));
        // The sheet name may contain blanks while the character id has none, so the blanks are
        // removed before comparing.
        EXPECT_EQ(content_check::WithoutBlanks(row.Name_), content_vocabulary::kCharacterIds[row.ID_]);
        EXPECT_GE(row.Patience_, 14);
        EXPECT_LE(row.Patience_, 25);
    }
    EXPECT_EQ(CharacterDataRow::Length, 3);
}

TEST(CharacterDataTest, EveryPickableCustomerHasARow) {
    for (int character = 1; character <= 12; ++character) {
        EXPECT_NE(Find(character), nullptr) << character;
    }
    // Character numbers have gaps, so a caller must expect null even for numbers that lie between
    // existing ones, such as 19 between 12 and 20.
    for (int character : {13, 14, 19, 25, 26}) {
        EXPECT_EQ(Find(character), nullptr) << character;
    }
    ASSERT_NE(Find(21), nullptr);
    // Character 21 sits at index 13, in row cust14, so neither the index nor the row name can
    // stand in for the number.
    EXPECT_EQ(Find(21), &Rows()[13]);
    // This row and the next are the two ends of the patience range tested above, 14 and 25.
    EXPECT_EQ(Find(21)->Patience_, 14);
    EXPECT_EQ(Find(11)->Patience_, 25);
    EXPECT_EQ(Rows()[12].ID_, 20) << "from cust13 on the row name is no longer the number";
}

}  // namespace
