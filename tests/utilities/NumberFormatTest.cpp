// Numbers in the seven languages, and the language taken from the record.
#include <gtest/gtest.h>

#include <climits>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

// Held as a std::string so that "1" + NB + "234" concatenates; two bare literals could not be
// added with +. The FR and PT rows below are built from it.
const std::string NB = "\u00A0";  // no-break space

// Filled by position in the rows below: language, input, then the exact expected text.
struct IntCase {
    LanguagesID language;
    int number;
    std::string text;
};

// Each IntCase becomes a test of its own, so one wrong language does not hide the others.
class AddCommasInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(AddCommasInt, GroupsByLanguage) {
    EXPECT_EQ(Utilities::AddCommas(GetParam().number, GetParam().language), GetParam().text);
}

// INT_MIN is the edge row: its magnitude 2147483648 does not fit in an int, so negating it as an
// int before grouping would overflow. Values of three digits or fewer, such as 999 and the French
// 100, get no separator.
INSTANTIATE_TEST_SUITE_P(Languages, AddCommasInt, ::testing::Values(
    IntCase{LanguagesID::EN, 0, "0"},
    IntCase{LanguagesID::EN, 999, "999"},
    IntCase{LanguagesID::EN, 1000, "1,000"},
    IntCase{LanguagesID::EN, 1234567, "1,234,567"},
    IntCase{LanguagesID::EN, -1234, "-1,234"},
    IntCase{LanguagesID::EN, INT_MIN, "-2,147,483,648"},
    IntCase{LanguagesID::DE, 1234567, "1.234.567"},
    IntCase{LanguagesID::ES, 1234567, "1.234.567"},
    IntCase{LanguagesID::FR, 1234567, "1" + NB + "234" + NB + "567"},
    IntCase{LanguagesID::IT, 1234567, "1.234.567"},
    IntCase{LanguagesID::NL, -1234567, "-1.234.567"},
    IntCase{LanguagesID::PT, 1234567, "1" + NB + "234" + NB + "567"},
    IntCase{LanguagesID::FR, 100, "100"}));

struct DoubleCase {
    LanguagesID language;
    double number;
    std::string text;
};

class AddCommasDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(AddCommasDouble, GroupsAndTwoDecimals) {
    EXPECT_EQ(Utilities::AddCommas(GetParam().number, GetParam().language), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, AddCommasDouble, ::testing::Values(
    DoubleCase{LanguagesID::EN, 1234.5, "1,234.50"},
    DoubleCase{LanguagesID::DE, 1234.5, "1.234,50"},
    DoubleCase{LanguagesID::ES, 1234.5, "1.234,50"},
    DoubleCase{LanguagesID::FR, 1234.5, "1" + NB + "234,50"},
    DoubleCase{LanguagesID::IT, 1234.5, "1.234,50"},
    DoubleCase{LanguagesID::NL, 1234.5, "1.234,50"},
    DoubleCase{LanguagesID::PT, 1234.5, "1" + NB + "234,50"},
    DoubleCase{LanguagesID::EN, 0.0, "0.00"},
    DoubleCase{LanguagesID::EN, -1234567.891, "-1,234,567.89"},
    // Rounding carries through the groups.
    DoubleCase{LanguagesID::EN, 999999.996, "1,000,000.00"},
    // Exact halves round away from zero.
    DoubleCase{LanguagesID::EN, 0.125, "0.13"},
    DoubleCase{LanguagesID::EN, -0.125, "-0.13"},
    // Something that rounds to zero carries no sign.
    DoubleCase{LanguagesID::EN, -0.001, "0.00"},
    DoubleCase{LanguagesID::EN, 1e15, "1,000,000,000,000,000.00"}));

// Without a language argument the call reads the player record, so the reset comes first to get
// the English marks. 0.1f is slightly more than 0.1 once widened to double, and two decimals hide
// that.
TEST(AddCommasFloat, FormatsLikeTheDouble) {
    SaveManager::ResetStateForTests();
    EXPECT_EQ(Utilities::AddCommas(1234.5f), "1,234.50");
    EXPECT_EQ(Utilities::AddCommas(0.1f), "0.10");
}

TEST(AddCommasLanguage, FollowsThePlayerRecordAtEveryCall) {
    engine::Log::SetEcho(false);
    SaveManager::ResetStateForTests();
    EXPECT_EQ(Utilities::AddCommas(1234567), "1,234,567");  // no record yet: English

    SaveManager::Init(std::make_unique<PlayerData>());
    // The language is changed on the live record between calls, so a language cached at the first
    // call would make the later expectations fail.
    SaveManager::playerData()->currentLanguage = LanguagesID::DE;
    EXPECT_EQ(Utilities::AddCommas(1234567), "1.234.567");
    EXPECT_EQ(Utilities::AddCommas(1234.5), "1.234,50");
    SaveManager::playerData()->currentLanguage = LanguagesID::EN;
    EXPECT_EQ(Utilities::AddCommas(1234.5), "1,234.50");
    // The record is static state; left in place, it would hand its language to whichever test runs
    // next.
    SaveManager::ResetStateForTests();
    engine::Log::SetEcho(true);
}

TEST(AddCommasLanguage, UnknownLanguageValueFallsBackToEnglish) {
    EXPECT_EQ(Utilities::AddCommas(1234, static_cast<LanguagesID>(42)), "1,234");
}

// These values have no digits to group, so the result is a fixed word without decimals, and
// infinity keeps its sign.
TEST(AddCommasDoubleSpecial, NotANumberAndInfinity) {
    EXPECT_EQ(Utilities::AddCommas(std::numeric_limits<double>::quiet_NaN(), LanguagesID::EN), "NaN");
    EXPECT_EQ(Utilities::AddCommas(-std::numeric_limits<double>::infinity(), LanguagesID::EN), "-Infinity");
}

}  // namespace
