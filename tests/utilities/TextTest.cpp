// Case conversions, icon tags, vectors, character names and enumeration parsing.
#include <gtest/gtest.h>

#include "core/utilities/CoreEnumNames.h"
#include "core/utilities/Utilities.h"

namespace {

using Convert = std::string (*)(std::string_view);

// Pins down the text helpers in Utilities by exact input and output. The case conversions share
// one signature, so a single parameterised test calls each through a function pointer and a table
// supplies the rows; a new case needs only another row. Inputs that make a helper throw cannot be
// written as rows and have tests of their own. The later tests cover parsing of vectors, character
// names and enumerations, with a small local enumeration showing what a type must provide to be
// parsed by name.
struct CaseConversion {
    // Used only in the failure message, since a function pointer cannot print its own name.
    const char* function;
    Convert convert;
    std::string input;
    std::string expected;
};

class CaseConversions : public ::testing::TestWithParam<CaseConversion> {};

TEST_P(CaseConversions, GiveTheExpectedText) {
    const CaseConversion& c = GetParam();
    EXPECT_EQ(c.convert(c.input), c.expected) << c.function << "(\"" << c.input << "\")";
}

// The rows fix the less obvious rules. Each capital starts a word, so "TV" becomes "t_v", while a
// digit does not, so "item2Name" splits only before the N. A space already present is not doubled.
// Title case keeps a word written wholly in capitals but lowers the rest of a mixed one:
// "MAGNIFIER" stays, "hELLO" becomes "Hello".
INSTANTIATE_TEST_SUITE_P(Table, CaseConversions, ::testing::Values(
    CaseConversion{"PascalCaseToSnakeCase", Utilities::PascalCaseToSnakeCase, "LivingRoom", "living_room"},
    CaseConversion{"PascalCaseToSnakeCase", Utilities::PascalCaseToSnakeCase, "TV", "t_v"},
    CaseConversion{"PascalCaseToSnakeCase", Utilities::PascalCaseToSnakeCase, "", ""},
    CaseConversion{"PascalCaseToSnakeCase", Utilities::PascalCaseToSnakeCase, "item2Name", "item2_name"},
    CaseConversion{"TitleCaseToSnakeCase", Utilities::TitleCaseToSnakeCase, "Living Room", "living_room"},
    CaseConversion{"TitleCaseToSnakeCase", Utilities::TitleCaseToSnakeCase, "Front Porch Door", "front_porch_door"},
    CaseConversion{"SnakeCaseToPascalCase", Utilities::SnakeCaseToPascalCase, "living_room", "LivingRoom"},
    CaseConversion{"SnakeCaseToPascalCase", Utilities::SnakeCaseToPascalCase, "magnifier", "Magnifier"},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "", ""},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "A", "A"},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "ActionCam", "Action Cam"},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "WaterproofCase", "Waterproof Case"},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "Hello World", "Hello World"},
    CaseConversion{"AddSpacesToSentence", Utilities::AddSpacesToSentence, "TV", "T V"},
    CaseConversion{"ToTitleCase", Utilities::ToTitleCase, "MAGNIFIER glass", "MAGNIFIER Glass"},
    CaseConversion{"ToTitleCase", Utilities::ToTitleCase, "old wooden CHAIR", "Old Wooden CHAIR"},
    CaseConversion{"ToTitleCase", Utilities::ToTitleCase, "hELLO wORLD", "Hello World"},
    CaseConversion{"ToTitleCase", Utilities::ToTitleCase, "front-porch", "Front-Porch"},
    CaseConversion{"ToSentenceCase", Utilities::ToSentenceCase, "living room", "Living room"},
    CaseConversion{"RemoveSpacesAndAposthropes", Utilities::RemoveSpacesAndAposthropes, "Grandma's Old_Chair",
                   "GrandmasOldChair"}));

TEST(CaseConversionsErrors, EmptyWordsAreRefused) {
    EXPECT_THROW(Utilities::ToSentenceCase(""), std::invalid_argument);
    // The two underscores enclose a word of no letters, which has no first letter to raise. Not
    // every conversion refuses empty text: the table expects an empty result from
    // PascalCaseToSnakeCase and AddSpacesToSentence.
    EXPECT_THROW(Utilities::SnakeCaseToPascalCase("living__room"), std::invalid_argument);
}

TEST(GetIcon, MakesTheInlineSpriteTag) {
    EXPECT_EQ(Utilities::GetIcon("money"), "<sprite name=\"money\">");
}

TEST(ToVector2, ReadsTwoInvariantNumbers) {
    // A part that is no number counts as 0 instead of failing the whole text. The checks below
    // also allow blanks, an exponent and a plus sign, and ignore a third part.
    EXPECT_EQ(Utilities::ToVector2("3,x"), engine::Vector2(3, 0));
    EXPECT_EQ(Utilities::ToVector2(" 1.5e1 , -2 "), engine::Vector2(15, -2));
    EXPECT_EQ(Utilities::ToVector2("1.25,2.5,9"), engine::Vector2(1.25f, 2.5f));
    EXPECT_EQ(Utilities::ToVector2("+4,1,5"), engine::Vector2(4, 1));
    // A decimal comma is never read: "1,5" is two numbers.
    EXPECT_EQ(Utilities::ToVector2("1,5"), engine::Vector2(1, 5));
}

TEST(GetCharacterIDbyName, MatchesNamesInAnyCase) {
    EXPECT_EQ(Utilities::GetCharacterIDbyName("Grandma"), 5);
    EXPECT_EQ(Utilities::GetCharacterIDbyName("ADULT MAN"), 4);
    // The whole name has to match: "man" gives 17, although "ADULT MAN" above contains it and
    // gives 4.
    EXPECT_EQ(Utilities::GetCharacterIDbyName("man"), 17);
    EXPECT_EQ(Utilities::GetCharacterIDbyName("Food Critic"), 25);
    // Empty and unknown names both give 0 and do not throw, unlike ParseEnum.
    EXPECT_EQ(Utilities::GetCharacterIDbyName(""), 0);
    EXPECT_EQ(Utilities::GetCharacterIDbyName("nobody"), 0);
}

enum class Fruit { Apple, BananaSplit, Cherry };
constexpr std::array<EnumName<Fruit>, 3> kFruitNames{{
    {"Apple", Fruit::Apple}, {"BananaSplit", Fruit::BananaSplit}, {"Cherry", Fruit::Cherry}}};
// The argument's value is ignored; its type alone selects the overload. The function must stay in
// the namespace of Fruit so that templates in Utilities can find it through argument-dependent
// lookup. The span stays valid because the array it views has static storage.
constexpr std::span<const EnumName<Fruit>> EnumMemberNames(Fruit) { return kFruitNames; }

TEST(ParseEnum, FindsMembersIgnoringCase) {
    EXPECT_EQ(Utilities::ParseEnum<Fruit>("BananaSplit"), Fruit::BananaSplit);
    EXPECT_EQ(Utilities::ParseEnum<Fruit>("bananasplit"), Fruit::BananaSplit);
    EXPECT_EQ(Utilities::ParseEnum<RoomID>("READINGROOM"), RoomID::ReadingRoom);
    EXPECT_EQ(Utilities::ParseEnum<LanguagesID>("pt"), LanguagesID::PT);
}

TEST(ParseEnum, UnknownNameFails) {
    // The beginning of a member's name is not enough: "Banana" does not find BananaSplit.
    EXPECT_THROW(Utilities::ParseEnum<Fruit>("Banana"), std::invalid_argument);
    EXPECT_THROW(Utilities::ParseEnum<Fruit>(""), std::invalid_argument);
}

TEST(GetEnumEntries, CountsMembers) {
    EXPECT_EQ(Utilities::GetEnumEntries<Fruit>(), 3);
    EXPECT_EQ(Utilities::GetEnumEntries<LanguagesID>(), 7);
    EXPECT_EQ(Utilities::GetEnumEntries<RoomID>(), RoomIDCount);
    static_assert(!NamedEnum<int>, "a type that is no enumeration is refused at compile time");
}

}  // namespace
