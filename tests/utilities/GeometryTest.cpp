// Overlaps, size comparisons and image fitting.
#include <gtest/gtest.h>

#include "core/utilities/Utilities.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Intersects, OverlapGivesTheSharedRect) {
    // Starts with values that no case expects, so a result that was not written would show.
    Rect area(9, 9, 9, 9);
    EXPECT_TRUE(Utilities::Intersects(Rect(0, 0, 10, 10), Rect(5, 2, 10, 4), area));
    // Across, the overlap runs from 5 to 10, where the first rect ends; upwards from 2 to 6, where
    // the second ends. That is 5 x 4 at (5, 2).
    EXPECT_EQ(area, Rect(5, 2, 5, 4));
    EXPECT_TRUE(Utilities::Intersects(Rect(0, 0, 10, 10), Rect(2, 2, 3, 3), area));
    EXPECT_EQ(area, Rect(2, 2, 3, 3));
}

TEST(Intersects, SharedEdgeOrApartIsNoOverlapAndZeroArea) {
    for (const Rect& other : {Rect(10, 0, 5, 5), Rect(0, 10, 5, 5), Rect(20, 20, 1, 1)}) {
        // Starts non-zero to show that the output is reset even when the result is false. The
        // first two rects begin exactly at 10, where the other ends, so the shared width or height
        // is 0.
        Rect area(1, 1, 1, 1);
        EXPECT_FALSE(Utilities::Intersects(Rect(0, 0, 10, 10), other, area));
        EXPECT_EQ(area, Rect());
    }
}

struct BoxCase {
    const char* what;
    AxisBox a, b;
    float percent;
};

class IntersectionPercentage : public ::testing::TestWithParam<BoxCase> {};

// The share is measured against the first box, so swapping the boxes can change the result: a
// small box inside a big one gives 100 one way and less the other.
TEST_P(IntersectionPercentage, IsTheShareOfA) {
    EXPECT_FLOAT_EQ(Utilities::IntersectionPercentage(GetParam().a, GetParam().b), GetParam().percent)
        << GetParam().what;
}

// A box is a centre and half sizes, so ones on each side span -1 to 1.
const AxisBox kUnit{{0, 0, 0}, {1, 1, 1}};  // 2 x 2

// For "left half covered", b spans x from -2 to 0 and so covers 2 of a's area of 4, which is 50.
// For "12.5 rounds to even", the overlap is 1 x 2 of 8 x 2, so 2/16 gives 12.5 and then 12. A
// first box without area gives 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Boxes, IntersectionPercentage, ::testing::Values(
    BoxCase{"equal boxes", kUnit, kUnit, 100},
    BoxCase{"touching at an edge", kUnit, {{2, 0, 0}, {1, 1, 1}}, 0},
    BoxCase{"far apart", kUnit, {{10, 10, 0}, {1, 1, 1}}, 0},
    BoxCase{"left half covered", kUnit, {{-1, 0, 0}, {1, 5, 1}}, 50},
    BoxCase{"b inside a", kUnit, {{0, 0, 0}, {0.5f, 0.5f, 0.5f}}, 25},
    BoxCase{"a inside b", kUnit, {{0, 0, 0}, {5, 5, 5}}, 100},
    BoxCase{"depth is ignored", kUnit, {{0, 0, 50}, {1, 1, 0.1f}}, 100},
    BoxCase{"12.5 rounds to even", {{0, 0, 0}, {4, 1, 0}}, {{-3.5f, 0, 0}, {0.5f, 1, 0}}, 12},
    BoxCase{"a without area", {{0, 0, 0}, {0, 1, 0}}, kUnit, 0}));

TEST(SimilarSize, RatiosWithinTheToleranceBoundsIncluded) {
    EXPECT_TRUE(Utilities::SimilarSize(Vector2(100, 100), Vector2(100, 100), 0.13f));
    EXPECT_TRUE(Utilities::SimilarSize(Vector2(112, 95), Vector2(100, 100), 0.13f));
    EXPECT_TRUE(Utilities::SimilarSize(Vector2(125, 100), Vector2(100, 100), 0.25f));
    EXPECT_FALSE(Utilities::SimilarSize(Vector2(114, 100), Vector2(100, 100), 0.13f));
    EXPECT_FALSE(Utilities::SimilarSize(Vector2(100, 86), Vector2(100, 100), 0.13f));
}

// The ui size is what gets scaled; sprite is the image's own size, which the fifth case sets to a
// different shape.
struct FitCase {
    Vector2 sprite, ui;
    float maxWidth, maxHeight;
    Vector2 expected;
};

class FitSizeIntoRect : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitSizeIntoRect, ShrinksUniformlyNeverEnlarges) {
    const FitCase& c = GetParam();
    const Vector2 fitted = Utilities::FitSizeIntoRect(c.sprite, c.ui, c.maxWidth, c.maxHeight);
    EXPECT_FLOAT_EQ(fitted.x, c.expected.x);
    EXPECT_FLOAT_EQ(fitted.y, c.expected.y);
}

// 2048 x 600 is wider in shape than the 1024 x 450 box, so the width sets the factor 0.5 and gives
// 1024 x 300. 2150 x 1000 is narrower in shape, so the height sets 0.45 and gives 967.5 x 450. In
// the fifth case 300 x 150 shrinks by a third to 100 x 50, keeping the shape of the rect and not
// that of the square sprite.
INSTANTIATE_TEST_SUITE_P(Boxes, FitSizeIntoRect, ::testing::Values(
    FitCase{{50, 40}, {50, 40}, 100, 100, {50, 40}},             // already inside
    FitCase{{2048, 600}, {2048, 600}, 1024, 450, {1024, 300}},   // width limits
    FitCase{{2150, 1000}, {2150, 1000}, 1024, 450, {967.5f, 450}},  // aspect 2.15 < 2.2755: height limits
    FitCase{{10, 100}, {10, 100}, 100, 100, {10, 100}},          // tall but fits
    FitCase{{100, 100}, {300, 150}, 100, 100, {100, 50}},        // square sprite, wide rect: width rule
    FitCase{{20, 20}, {20, 20}, 80, 80, {20, 20}}));             // small: never enlarged

}  // namespace
