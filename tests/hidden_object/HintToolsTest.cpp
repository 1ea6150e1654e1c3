/*
 * Tests two hint tools as plain calculations. The thermometer's box is compared with the boxes of
 * wanted objects to give a heat from 0 to 1, which then sets its colour and frost; dragging keeps
 * it inside a frame and its timer empties in fixed steps. For the magnet, the moments at which
 * finds fall are checked against the span in which it shakes.
 */
#include <gtest/gtest.h>

#include <array>

#include "hidden_object/rules/HOHintTools.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Takes a centre and half sizes, so a half width of 0.5 makes a box one unit wide.
AxisBox Box(float x, float y, float halfW, float halfH) { return {{x, y, 0}, {halfW, halfH, 0.5f}}; }

TEST(HOThermometerGauge, HeatIsTheLargestCoveredShareOfAWantedObject) {
    // A 100 x 200 pixel thermometer measures one unit by two.
    const AxisBox gauge = HOThermometer::GaugeBox({0, 0, 0}, {100, 200, 1});
    EXPECT_FLOAT_EQ(gauge.extents.x, 0.5f);
    EXPECT_FLOAT_EQ(gauge.extents.y, 1.0f);
    struct Case {
        const char* what;
        std::vector<AxisBox> wanted;
        float heat;
    };
    // The half covered box spans x from 0 to 1 and the gauge ends at 0.5, so 0.5 of its area of 1
    // is shared. In the row of three, the last box shares 0.25, and the largest share counts, not
    // the sum. The large object has an area of 16 under a gauge of 2: 2 / 16 = 0.125.
    const Case cases[] = {
        {"nothing wanted", {}, 0},
        {"far away", {Box(5, 0, 0.5f, 0.5f)}, 0},
        {"fully covered", {Box(0, 0, 0.25f, 0.25f)}, 1},
        {"half covered", {Box(0.5f, 0, 0.5f, 0.5f)}, 0.5f},
        {"the hotter of two", {Box(5, 0, 0.5f, 0.5f), Box(0.5f, 0, 0.5f, 0.5f), Box(0.75f, 0, 0.5f, 0.5f)}, 0.5f},
        // Share of the object's area, not the gauge's: a big object under a
        // small gauge stays cool.
        {"object larger than the gauge", {Box(0, 0, 2, 2)}, 0.125f},
    };
    for (const Case& c : cases) EXPECT_NEAR(HOThermometer::Heat(gauge, c.wanted), c.heat, 0.011f) << c.what;
}

TEST(HOThermometerGauge, ColoursRunFromCyanAndFrostToRedAndClear) {
    const engine::Color cold = HOThermometer::Tint(0), hot = HOThermometer::Tint(1);
    EXPECT_EQ((std::array{cold.r, cold.g, cold.b, cold.a}), (std::array{0.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ((std::array{hot.r, hot.g, hot.b, hot.a}), (std::array{1.f, 0.f, 0.f, 1.f}));
    EXPECT_FLOAT_EQ(HOThermometer::FrostColour(0).a, 1);
    // Frost fades as heat rises: its alpha is 1 - heat.
    EXPECT_FLOAT_EQ(HOThermometer::FrostColour(0.25f).a, 0.75f);
    EXPECT_FLOAT_EQ(HOThermometer::FrostColour(1).a, 0);
}

TEST(HOThermometerDrag, StaysInTheFrameAndScrollsTheSceneAtItsEdge) {
    const Vector2 size{60, 100};
    struct Case {
        const char* what;
        Vector2 from, delta;
        Vector2 to;
        bool scrolls;
    };
    // The limits apply to the tool's centre and allow for half its size: 502 + 30 puts the side
    // edge at 532, 125 + 50 the top at 175, and -285 - 50 the bottom at -335. Reaching 502 exactly
    // does not scroll, while 480 + 40 = 520 is pulled back to 502 and does.
    const Case cases[] = {
        {"free move", {0, 0}, {40, -20}, {40, -20}, false},
        {"exactly at the right edge", {0, 0}, {502, 0}, {502, 0}, false},
        {"past the right edge", {480, 0}, {40, 0}, {502, 0}, true},
        {"past the left edge", {-480, 0}, {-40, 0}, {-502, 0}, true},
        {"past the top", {0, 100}, {0, 50}, {0, 125}, true},
        {"past the bottom", {0, -260}, {0, -50}, {0, -285}, true},
    };
    const Vector2 world{0.3f, -0.1f};
    for (const Case& c : cases) {
        const HOThermometer::DragResult r = HOThermometer::Drag(c.from, size, c.delta, world);
        EXPECT_FLOAT_EQ(r.anchored.x, c.to.x) << c.what;
        EXPECT_FLOAT_EQ(r.anchored.y, c.to.y) << c.what;
        // The scene moves against the finger, so a tool held at the edge looks further in.
        EXPECT_FLOAT_EQ(r.fieldDelta.x, c.scrolls ? -0.3f : 0) << c.what;
        // Both axes of the movement are passed on, even when the tool passed an edge on one axis.
        EXPECT_FLOAT_EQ(r.fieldDelta.y, c.scrolls ? 0.1f : 0) << c.what;
    }
    // Wider than the frame: centred rather than flipping between the edges.
    EXPECT_FLOAT_EQ(HOThermometer::Clamp({300, 0}, {2000, 10}).x, 0);
}

TEST(HOThermometerTimer, FifteenSecondsEmptyInTenthsThenStop) {
    HOThermometer::Timer timer(15);
    EXPECT_FLOAT_EQ(timer.Fill(), 1);
    int ticks = 0;
    float last = 1;
    while (!timer.Done()) {
        const float fill = timer.Tick();
        EXPECT_LT(fill, last);
        last = fill;
        ++ticks;
        // Stops the test if Done never comes true, since the loop has no other end.
        ASSERT_LE(ticks, 200) << "the timer never ends";
    }
    // Adding up 0.1 in floats would leave a sliver above zero and a 151st step.
    EXPECT_EQ(ticks, 150);
    EXPECT_FLOAT_EQ(last, 0);
    EXPECT_FLOAT_EQ(timer.Tick(), 0);
    // A length of zero or less is finished from the start, so such a timer needs no tick.
    EXPECT_TRUE(HOThermometer::Timer(0).Done());
    EXPECT_TRUE(HOThermometer::Timer(-3).Done());
}

TEST(HOMagnetShow, FiveFindsFallWhileItShakes) {
    EXPECT_FLOAT_EQ(HOMagnet::ShowSeconds(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(HOMagnet::Shaking(HOMagnet::FindDelay(i))) << i;
    // The shake is already off at 0.5 and at 4.5 of the 5 seconds, so a changed find delay has to
    // stay between those two.
    EXPECT_FALSE(HOMagnet::Shaking(0.5f));
    EXPECT_FALSE(HOMagnet::Shaking(4.5f));
}

}  // namespace
