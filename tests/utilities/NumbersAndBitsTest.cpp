// Tolerance compares, bit masks and amount ranges.
#include <gtest/gtest.h>

#include <set>

#include "core/utilities/Utilities.h"

namespace {

// The inputs are multiples of a quarter, exact in binary, so the bounds are hit exactly: 1.0 and
// 2.0 both lie 0.5 from 1.5 and pass, while 2.25 lies 0.75 away and fails.
TEST(Approximately, IncludesBothBounds) {
    EXPECT_TRUE(Utilities::Approximately(1.0, 1.5, 0.5));
    EXPECT_TRUE(Utilities::Approximately(2.0, 1.5, 0.5));
    EXPECT_FALSE(Utilities::Approximately(2.25, 1.5, 0.5));
    EXPECT_FALSE(Utilities::Approximately(0.75, 1.5, 0.5));
    EXPECT_TRUE(Utilities::Approximately(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(Utilities::Approximately(2.25f, 1.5f, 0.5f));
}

struct BitCase {
    int value;
    int count;
};

class BitCount : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitCount, CountsSetBitsOfPositiveValues) {
    EXPECT_EQ(Utilities::BitCount(GetParam().value), GetParam().count);
}

// Negative values count as 0, even though -1 has all 32 bits set. 0b1011 has three bits set, and
// INT32_MAX has every bit but the sign.
INSTANTIATE_TEST_SUITE_P(Values, BitCount, ::testing::Values(
    BitCase{0, 0}, BitCase{-1, 0}, BitCase{INT32_MIN, 0}, BitCase{0b1011, 3}, BitCase{1, 1},
    BitCase{INT32_MAX, 31}));

// The bit number wraps at 32, so 35 and 3 name the same bit: 1 | 8 gives 9. Bit 31 is the sign
// bit, which is why setting it in 0 gives INT32_MIN.
TEST(BinaryIntValue, SetsAndTestsBitsModulo32) {
    EXPECT_EQ(Utilities::SetBinaryIntValue(0, 3), 8);
    EXPECT_EQ(Utilities::SetBinaryIntValue(8, 3), 8);
    EXPECT_EQ(Utilities::SetBinaryIntValue(1, 35), 9);  // 35 is bit 3
    EXPECT_EQ(Utilities::SetBinaryIntValue(0, 31), INT32_MIN);
    EXPECT_TRUE(Utilities::TestBinaryIntValue(8, 3));
    EXPECT_FALSE(Utilities::TestBinaryIntValue(8, 2));
    EXPECT_TRUE(Utilities::TestBinaryIntValue(8, 35));
    EXPECT_TRUE(Utilities::TestBinaryIntValue(-1, 31));
    EXPECT_TRUE(Utilities::TestBinaryIntValue(INT32_MIN, -1));  // -1 is bit 31
}

// A leading minus is read as a sign, not as the dash of a range. The loop shows that repeated
// draws do not change a plain number.
TEST(GetAmountFromRange, PlainNumberIsThatNumber) {
    engine::Random random(1);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utilities::GetAmountFromRange("7", random), 7);
    EXPECT_EQ(Utilities::GetAmountFromRange(" 12 ", random), 12);
    EXPECT_EQ(Utilities::GetAmountFromRange("-3", random), -3);
}

// The exact set comparison catches both a missing end and a value outside 2 to 4; with 300 draws,
// missing one of three values by chance is practically impossible.
TEST(GetAmountFromRange, RangeIncludesBothEndsOnly) {
    engine::Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Utilities::GetAmountFromRange("2-4", random));
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Utilities::GetAmountFromRange("5-5", random), 5);
}

TEST(GetAmountFromRange, OtherTextFails) {
    engine::Random random;
    for (const char* text : {"", "x", "2-", "-", "2-4-6", "1.5", "3-b"})
        EXPECT_THROW(Utilities::GetAmountFromRange(text, random), std::invalid_argument) << text;
}

}  // namespace
