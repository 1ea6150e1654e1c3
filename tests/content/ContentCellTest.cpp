// Cell parsing by column kind: the values and the exact error lines.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentCell.h"
#include "content/InvariantNumber.h"
#include "engine/core/Log.h"

namespace {

// Keeps the error-level texts alone, as a list, so that a comparison checks how many errors came
// and in which order as well as their wording.
std::vector<std::string> Errors(const engine::LogCapture& capture) { return capture.Texts(engine::LogType::Error); }

struct IntCase {
    const char* cell;
    std::optional<int32_t> value;  // nullopt: the cell fails
};

// The number may have blanks around it, one sign before or after it, or parentheses that make it
// negative. Only the final value has to be whole, so "150e-1" passes as 15 while "1e-1" fails. A
// value one past either end of int32 fails instead of wrapping or clamping.
TEST(InvariantNumberTest, Int32AcceptsEveryInvariantNumberStyle) {
    // Commas are skipped wherever they stand between digits, so "1,2,3" reads as 123, but one in
    // front of the first digit fails. The bytes C2 A4 are the currency sign in UTF-8. Its literal
    // is split before "25" because a hex escape would otherwise take the following digits as part
    // of itself.
    const IntCase cases[] = {
        {"1000", 1000},
        {"  42  ", 42},
        {"\t7\n", 7},
        {"+5", 5},
        {"-5", -5},
        {"5-", -5},
        {"5+", 5},
        {"(12)", -12},
        {"1,000", 1000},
        {"1,2,3", 123},
        {"007", 7},
        {"10.00", 10},
        {"10.", 10},
        {"1e3", 1000},
        {"1.5E1", 15},
        {"150e-1", 15},
        {"\xC2\xA4" "25", 25},
        {"25\xC2\xA4", 25},
        {"-\xC2\xA4" "25", -25},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"0", 0},
        {"-0", 0},
        {"0.000", 0},
        // Failures.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"1e-1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1e10", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"-5-", std::nullopt},
        {"(5", std::nullopt},
        {"5)", std::nullopt},
        {"(-5)", std::nullopt},
        {",5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1 000", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"5e", std::nullopt},
        {"0x10", std::nullopt},
        {"\xC2\xA4\xC2\xA4" "5", std::nullopt},
    };
    for (const auto& c : cases) {
        // Comparing optionals keeps a failed cell apart from a cell that holds zero, which a plain
        // int could not do.
        EXPECT_EQ(InvariantNumber::ParseInt32(c.cell), c.value) << "cell [" << c.cell << "]";
    }
}

struct FloatCase {
    const char* cell;
    std::optional<float> value;
};

// Too large and too small are treated differently: "1e39" is beyond float's range and fails, while
// "1e-60" becomes 0. The comma only groups digits and is no decimal mark, so "2,99" is 299.
// "16777217" is 2^24 + 1, which a float cannot hold, and rounds to 16777216.
TEST(InvariantNumberTest, FloatAcceptsTheSameStylesWithAnyFraction) {
    const FloatCase cases[] = {
        {"2.99", 2.99f},
        {"10", 10.0f},
        {"0.09", 0.09f},
        {".5", 0.5f},
        {" -1,234.5 ", -1234.5f},
        {"(0.25)", -0.25f},
        {"1.5e3", 1500.0f},
        {"2.5E-2", 0.025f},
        {"\xC2\xA4" "1.99", 1.99f},
        {"3.4e38", 3.4e38f},
        {"1e-60", 0.0f},
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"1,5.", 15.0f},
        {"2,99", 299.0f},
    };
    for (const auto& c : cases) {
        // The comparison is exact, with no tolerance: the parser must arrive at the same float as
        // the compiler does for the literal.
        EXPECT_EQ(InvariantNumber::ParseFloat(c.cell), c.value) << "cell [" << c.cell << "]";
    }
}

// Zero is also a valid value, so the log is the only sign of a failed cell. The first call
// succeeds and must add nothing to it.
TEST(ContentCellTest, IntCellLogsTheFieldAndGivesZero) {
    engine::LogCapture capture;
    EXPECT_EQ(ContentCell::Int("1,000", "_Target"), 1000);
    EXPECT_EQ(ContentCell::Int("", "_Target"), 0);
    EXPECT_EQ(ContentCell::Int(" x ", "_Target"), 0);
    // The message quotes the cell untrimmed. An empty cell therefore leaves two blanks before "to
    // int", and " x " brings its own blanks along.
    EXPECT_EQ(Errors(capture), (std::vector<std::string>{
                                   "Failed To Convert _Target string:  to int",
                                   "Failed To Convert _Target string:  x  to int",
                               }));
}

// A number followed by a foreign character fails as a whole: "2.99$" gives 0, not the 2.99 that
// could be read from its start.
TEST(ContentCellTest, FloatCellLogsTheFieldAndGivesZero) {
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(ContentCell::Float("2.99", "_Price"), 2.99f);
    EXPECT_EQ(ContentCell::Float("2.99$", "_Price"), 0.0f);
    EXPECT_EQ(Errors(capture), std::vector<std::string>{"Failed To Convert _Price string: 2.99$ to float"});
}

TEST(ContentCellTest, BoolCellTakesTrueOrFalseInAnyCase) {
    struct Case {
        const char* cell;
        bool value;
        // Needed beside the value, because a cell that says false and a cell that fails both give
        // false.
        bool fails;
    };
    const Case cases[] = {
        {"FALSE", false, false}, {"false", false, false}, {" True ", true, false}, {"tRuE", true, false},
        {"Y", false, true},      {"1", false, true},      {"", false, true},      {"yes", false, true},
        {"True.", false, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the errors of one cell out of the check of the next.
        engine::LogCapture capture;
        EXPECT_EQ(ContentCell::Bool(c.cell, "_HasCooldown"), c.value) << c.cell;
        if (c.fails) {
            EXPECT_EQ(Errors(capture), std::vector<std::string>{"Failed To Convert _HasCooldown string: " +
                                                                std::string(c.cell) + " to bool"});
        } else {
            EXPECT_TRUE(Errors(capture).empty()) << c.cell;
        }
    }
}

// Trimming also takes Unicode blanks: C2 A0 is the no-break space and E3 80 80 the ideographic
// space. A backslash followed by n is two ordinary characters here and is not turned into a line
// break.
TEST(ContentCellTest, TextCellIsTrimmedButKeepsInnerBreaks) {
    EXPECT_EQ(ContentCell::Text("  Magnifier x20\nBinoculars x3 \t"), "Magnifier x20\nBinoculars x3");
    EXPECT_EQ(ContentCell::Text("\xC2\xA0" "wide\xE3\x80\x80"), "wide");
    EXPECT_EQ(ContentCell::Text("Get\\n1,000"), "Get\\n1,000");
    EXPECT_EQ(ContentCell::Text(""), "");
}

// The order of the two steps shows in "a|  |b": its middle piece is not empty when empty pieces
// are dropped, and trimming then makes it an empty item that stays. In "a||b" the middle piece is
// dropped. Repeated items are kept in their order.
TEST(ContentCellTest, TextListDropsEmptyPiecesBeforeTrimming) {
    struct Case {
        const char* cell;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"", {}},
        {"a||b", {"a", "b"}},
        {"a|  |b", {"a", "", "b"}},
        {" 100 money | 2 magnifier ", {"100 money", "2 magnifier"}},
        {"|a|", {"a"}},
        {"garage|chest|garage", {"garage", "chest", "garage"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ContentCell::TextList(c.cell), c.items) << c.cell;
}

// A bad piece keeps its place as 0, so the pieces after it do not move up. Empty pieces vanish
// without an error, and so an empty cell is an empty list and no failure, unlike an empty single
// int cell.
TEST(ContentCellTest, IntListKeepsZeroForABadPiece) {
    engine::LogCapture capture;
    EXPECT_EQ(ContentCell::IntList("1,x,3", "_ItemRarity"), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(ContentCell::IntList(",,4,", "_ItemRarity"), (std::vector<int32_t>{4}));
    EXPECT_TRUE(ContentCell::IntList("", "_ItemRarity").empty());
    EXPECT_EQ(Errors(capture), std::vector<std::string>{"Failed To Convert _ItemRarity string: x to int"});
}

// NaN marks the bad piece, where a single float cell would give 0. The message quotes the piece
// with its blanks, although blanks do not stop a valid piece from parsing.
TEST(ContentCellTest, FloatListKeepsNaNForABadPiece) {
    engine::LogCapture capture;
    auto items = ContentCell::FloatList("0.5, x ,2", "_DropItemChance1");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], 0.5f);
    // NaN is not equal even to itself, so an equality check could never pass here.
    EXPECT_TRUE(std::isnan(items[1]));
    EXPECT_EQ(items[2], 2.0f);
    EXPECT_EQ(Errors(capture), std::vector<std::string>{"Failed To Convert _DropItemChance1 string:  x  to float"});
}

// A wrong number of parts is logged, but the parts that are there still count: "1,2,3" gives (1,
// 2) and "7" gives (7, 0). A bad component becomes 0 on its own and leaves the other one as
// parsed; the message gives its position, counted from zero.
TEST(ContentCellTest, VectorTakesTwoNumbersAndNamesABadComponent) {
    struct Case {
        const char* cell;
        float x, y;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"2.2,-126.7", 2.2f, -126.7f, {}},
        {" 10 , 20 ", 10.0f, 20.0f, {}},
        {"1,2,3", 1.0f, 2.0f, {"Incorrect number of parameters for Vector2 in 1,2,3"}},
        {"a,5", 0.0f, 5.0f, {"Error parsing a,5 Component: a parameter 0 of variable _Position"}},
        {"5,b", 5.0f, 0.0f, {"Error parsing 5,b Component: b parameter 1 of variable _Position"}},
        {"7", 7.0f, 0.0f, {"Incorrect number of parameters for Vector2 in 7"}},
        {"", 0.0f, 0.0f, {"Incorrect number of parameters for Vector2 in "}},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        Vector2 v = ContentCell::Vector(c.cell, "_Position");
        EXPECT_EQ(v.x, c.x) << c.cell;
        EXPECT_EQ(v.y, c.y) << c.cell;
        EXPECT_EQ(Errors(capture), c.errors) << c.cell;
    }
}

}  // namespace
