/*
 * Tests the step that brings a customer's shown hearts down to what the clock has really taken,
 * and the choice of one half of a wish together with the mask laid over it. Both work on plain
 * values, so no shared fixture is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "hidden_object/rules/HOCustomerExtras.h"

namespace {

TEST(HOCustomerExtras, BackFromRelaxedPlayTheClocksLossesAreTaken) {
    struct Case {
        const char* what;
        int actual;
        int patience;
        float money;
    };
    // From a pay of 100: a third heart lost cuts 30, the last one 57 % of what is left.
    const Case cases[] = {
        {"nothing lost meanwhile", 6, 6, 100},
        {"one half heart", 5, 5, 100},
        {"down to one heart", 2, 2, 70},
        {"all hearts", 0, 0, 30},
    };
    for (const Case& c : cases) {
        HOCustomerPatience p(10);
        // A new customer shows six half hearts, so an actual count of 2 makes the call take off
        // four and meet the cut at two: 100 - 30 = 70. At 0 the second cut follows: 57 % of 70 is
        // 39.9, rounded to 40, which leaves 30.
        p.actualPatience = c.actual;
        float money = 12;  // relaxed play's pay is dropped for the one it began with
        HOCustomerExtras::CatchUpHearts(p, money, 100);
        EXPECT_EQ(p.patience, c.patience) << c.what;
        EXPECT_FLOAT_EQ(money, c.money) << c.what;
    }
    HOCustomerPatience p(10);
    p.actualPatience = -3;
    float money = 0;
    HOCustomerExtras::CatchUpHearts(p, money, 50);
    EXPECT_EQ(p.patience, 0) << "a clock below zero stops at no hearts";
}

TEST(HOCustomerExtras, EveryHalfOfTheWishCanShowAndEachMaskCoversHalf) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(int(HOCustomerExtras::PickHalf(random)));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));

    using H = HOCustomerExtras::Half;
    const engine::Vector2 size{60, 40};
    struct Case {
        H half;
        engine::Vector2 offset, maskSize;
    };
    // A mask halves the wish along one axis and its centre moves a quarter along that axis: 60
    // wide gives 30 and 15, 40 high gives 20 and 10, with up positive.
    const Case cases[] = {
        {H::Right, {15, 0}, {30, 40}},
        {H::Left, {-15, 0}, {30, 40}},
        {H::Top, {0, 10}, {60, 20}},
        {H::Bottom, {0, -10}, {60, 20}},
    };
    for (const Case& c : cases) {
        const HOCustomerExtras::HalfMask m = HOCustomerExtras::MaskFor(c.half, size);
        EXPECT_FLOAT_EQ(m.offset.x, c.offset.x) << int(c.half);
        EXPECT_FLOAT_EQ(m.offset.y, c.offset.y) << int(c.half);
        EXPECT_FLOAT_EQ(m.size.x, c.maskSize.x) << int(c.half);
        EXPECT_FLOAT_EQ(m.size.y, c.maskSize.y) << int(c.half);
    }
}

}  // namespace
