// The daily spin's draw over 0 to 999 and the slot it lands on.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "economy/daily/SpinWheelRules.h"
#include "economy/daily/WheelSpin.h"
#include <cmath>

namespace {

using namespace SpinWheelRules;

TEST(SpinWheelRules, DrawTable) {
    // Neighbouring draws mark where one prize ends and the next begins: 349 still gives 500 Money
    // and 350 gives 300 Money, while 0 and 999 are the ends of the range.
    const std::pair<int, std::string> cases[] = {
        {0, "3 Magnet"},      {1, "1 Magnet"},    {9, "1 Magnet"},   {10, "10 Magnifier"},
        {349, "500 Money"},   {350, "300 Money"}, {599, "300 Money"}, {600, "200 Money"},
        {999, "200 Money"},
    };
    for (const auto& [r, text] : cases) EXPECT_EQ(PrizeTexts()[size_t(PrizeForDraw(r))], text) << "r = " << r;
}

TEST(SpinWheelRules, EveryPrizeIsDrawnExactlyItsWeightOfTimes) {
    std::map<int, int> counts;
    // Walks through the whole range once instead of drawing at random, so the counts are exact and
    // need no tolerance.
    for (int r = 0; r < DrawRange; ++r) ++counts[PrizeForDraw(r)];
    for (int i = 0; i < PrizeCount; ++i) EXPECT_EQ(counts[i], ChanceList()[size_t(i)]) << "prize " << i;
}

TEST(SpinWheelRules, TheLandingSlotShowsThePrize) {
    // Each draw takes r first, then the slot among the prize's slots.
    auto scripted = [](std::deque<int> values) {
        // The queue is held by a shared pointer so that copies of the returned function go on from
        // the same place. It must hold a value for each draw, because front() on an empty queue is
        // undefined.
        auto shared = std::make_shared<std::deque<int>>(std::move(values));
        return [shared](int) { int v = shared->front(); shared->pop_front(); return v; };
    };
    EXPECT_EQ(DrawPrize(scripted({0, 0})).slot, 0) << "3 Magnet has only slot 0";
    EXPECT_EQ(DrawPrize(scripted({600, 0})).slot, 8);
    // The second value is an index into the prize's slots: for 200 Money, 0 picks slot 8 and 1
    // picks slot 17.
    EXPECT_EQ(DrawPrize(scripted({600, 1})).slot, 17);
    EXPECT_EQ(SlotsOf(3), (std::vector<int>{2, 11}));
    for (int s = 0; s < SlotCount; ++s) {
        const int prize = WheelIndex()[size_t(s)];
        const std::vector<int> slots = SlotsOf(prize);
        EXPECT_NE(std::find(slots.begin(), slots.end(), s), slots.end());
    }
}

}  // namespace

namespace {

// Wherever the wheel starts, seven seconds later it rests on the slot's
// middle; the phases change at 2 s and 6 s.
TEST(WheelSpin, LandsOnTheSlotAfterSevenSeconds) {
    for (int slot : {0, 8, 17}) {
        // The starts cover zero, a negative angle and more than two full turns, since 725 is 2 *
        // 360 + 5.
        for (float start : {0.0f, -123.0f, 725.0f}) {
            WheelSpin spin;
            spin.Begin(start, slot);
            spin.Step(1.99f);
            EXPECT_EQ(spin.phase(), WheelSpin::Phase::Motor);
            spin.Step(0.02f);
            EXPECT_EQ(spin.phase(), WheelSpin::Phase::Stop);
            // 300 frames of 1/60 s add 5 s to the 2.01 s already stepped, just past the seven
            // seconds.
            for (int frame = 0; frame < 60 * 5; ++frame) spin.Step(1.0f / 60);
            EXPECT_EQ(spin.phase(), WheelSpin::Phase::Done) << "slot " << slot;
            // fmod keeps the sign and can return 359.98 for a wheel that is 0.02 short of its
            // mark. Folding the value into -180 to 180 turns that into -0.02.
            float rest = std::fmod(spin.angle() - WheelSpin::RestingAngle(slot), 360.0f);
            if (rest > 180) rest -= 360;
            if (rest < -180) rest += 360;
            EXPECT_NEAR(rest, 0, 0.05f) << "slot " << slot << " from " << start;
        }
    }
}

}  // namespace
