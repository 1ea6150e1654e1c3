#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/CarouselMath.h"

namespace cm = CarouselMath;

TEST(CarouselMath, SlotCountAndRestPositions) {
    struct Case {
        float view, spacing, item;
        int slots;
    };
    const Case cases[] = {
        {600, 20, 100, 6},   // ceil(580 / 120) + 1
        {600, 0, 100, 7},    // exact fit still gets the spare slot
        {120, 20, 100, 2},
        {10, 20, 100, 1},    // narrower than the spacing
        {600, 0, 0, 1},      // no step at all
        {600, -50, 50, 1},   // a negative step
        {0, 0, 100, 1},
        {NAN, 20, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cm::SlotCount(c.view, c.spacing, c.item), c.slots) << c.view << " " << c.spacing << " " << c.item;

    const float expected[] = {-230, -110, 10, 130, 250, 370};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(cm::SlotRestX(i, 600, 20, 100), expected[i]) << i;
}

TEST(CarouselMath, ReduceAndDataIndices) {
    struct Case {
        int index, count;
        std::optional<int> reduced;
    };
    const Case cases[] = {{0, 3, 0}, {5, 3, 2}, {-1, 3, 2}, {-7, 3, 2}, {3, 3, 0}, {4, 1, 0},
                          {0, 0, std::nullopt}, {-2, 0, std::nullopt}, {1, -1, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(cm::Reduce(c.index, c.count), c.reduced) << c.index << " mod " << c.count;

    // Three data, six slots, the snap slot third, index 0: 1 2 0 1 2 0.
    const int shown[] = {1, 2, 0, 1, 2, 0};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(cm::InitialDataIndex(slot, 3, 2), shown[slot]) << slot;
        EXPECT_EQ(cm::ViewDataIndex(slot, 0, 2, 3), shown[slot]) << slot;
    }
    // A snap slot further right than the data is long still wraps the right
    // way round: slot 0 lies four places left of it and shows data -4 = 2.
    EXPECT_EQ(cm::InitialDataIndex(0, 3, 4), 2);
    EXPECT_EQ(cm::ViewDataIndex(0, 1, 2, 3), 2);
    EXPECT_EQ(cm::InitialDataIndex(0, 0, 2), std::nullopt);
}

TEST(CarouselMath, IntersectsAndOverlap) {
    const engine::Rect snap = cm::SlotRect(10, 100, 100);
    engine::Rect area;
    EXPECT_TRUE(cm::Intersects(cm::SlotRect(60, 100, 100), snap, area));
    EXPECT_EQ(area, engine::Rect(10, -50, 50, 100));
    EXPECT_FLOAT_EQ(cm::OverlapPercent(cm::SlotRect(60, 100, 100), snap), 50);
    // Touching edges have no area.
    EXPECT_FALSE(cm::Intersects(cm::SlotRect(110, 100, 100), snap, area));
    EXPECT_EQ(area, engine::Rect());
    // A zero-sized slot counts as no overlap, never as NaN.
    const float zero = cm::OverlapPercent(cm::SlotRect(10, 0, 0), snap);
    EXPECT_EQ(zero, 0);
}

TEST(CarouselMath, NearestSlotTakesTheLargestOverlapAndTheFirstOnTies) {
    const engine::Rect snap = cm::SlotRect(0, 100, 100);
    EXPECT_EQ(cm::NearestSlot({cm::SlotRect(-80, 100, 100), cm::SlotRect(40, 100, 100)}, snap), 1);
    EXPECT_EQ(cm::NearestSlot({cm::SlotRect(-50, 100, 100), cm::SlotRect(50, 100, 100)}, snap), 0);
    EXPECT_EQ(cm::NearestSlot({cm::SlotRect(300, 100, 100)}, snap), std::nullopt);
    EXPECT_EQ(cm::NearestSlot({}, snap), std::nullopt);
}

TEST(CarouselMath, SnapTargetsLineUpAroundTheAnchor) {
    const engine::Rect snap = cm::SlotRect(10, 100, 100);  // xMin -40
    const std::vector<float> targets = cm::SnapTargetsX(3, 6, snap, 100, 20);
    const float expected[] = {-350, -230, -110, 10, 130, 250};
    ASSERT_EQ(targets.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(targets[i], expected[i]) << i;
    EXPECT_TRUE(cm::SnapTargetsX(0, 0, snap, 100, 20).empty());
}

TEST(CarouselMath, WrappedDataFollowsTheRow) {
    // After a redraw of 1 2 0 1 2 0 the counter restarts at 0.
    int counter = cm::CounterAfterUpdate(0, 2, 6, 3);
    EXPECT_EQ(counter, 0);
    // Content moving left brings 1, then 2, then 0 in at the back.
    const int back[] = {1, 2, 0, 1};
    for (int expected : back) {
        counter = cm::WrapCounter(counter + 1, 3);
        EXPECT_EQ(cm::WrappedBackData(counter, 3, 2, 6), expected);
    }
    // Content moving right brings 0, then 2, then 1 in at the front.
    counter = 0;
    const int front[] = {0, 2, 1, 0};
    for (int expected : front) {
        counter = cm::WrapCounter(counter - 1, 3);
        EXPECT_EQ(cm::WrappedFrontData(counter, 3, 2), expected);
    }
    EXPECT_EQ(cm::WrappedBackData(0, 0, 2, 6), std::nullopt);
    EXPECT_EQ(cm::WrapCounter(5, 0), 5);
}

TEST(CarouselMath, NeighboursAndMoves) {
    EXPECT_EQ(cm::LeftOf(0, 6), 5);
    EXPECT_EQ(cm::RightOf(5, 6), 0);
    EXPECT_EQ(cm::LeftOf(3, 6), 2);
    EXPECT_FLOAT_EQ(cm::MoveTowards(0, 25, 10), 10);
    EXPECT_FLOAT_EQ(cm::MoveTowards(20, 25, 10), 25);
    EXPECT_FLOAT_EQ(cm::MoveTowards(0, -25, 10), -10);
    EXPECT_FLOAT_EQ(cm::MoveTowards(0, 25, 0), 25);
}
