// The results tally's timing, the curved flights and the developer cheats'
// counter: plain rules, stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hidden_object/rules/HODevCheats.h"
#include "hidden_object/rules/HOFlightPath.h"
#include "hidden_object/rules/HOTallyTimeline.h"

namespace {

// Served line (revealed) then the coins line, counting 0 to 24.
HOTallyTimeline ResultsTally(double to = 24) {
    HOTallyTimeline t;
    t.Start(2, {1}, {{1, {0, to}}});
    return t;
}

// Runs until done or the bound; returns the seconds it took.
float RunOut(HOTallyTimeline& t, float step, std::vector<std::string>* sounds = nullptr, float bound = 10) {
    float elapsed = 0;
    // The bound keeps a tally that never finishes from hanging the test. The time returned
    // includes the layout frame and may overshoot the real end by up to one step.
    while (t.Running() && elapsed < bound) {
        t.Step(step, [&](const char* s) { if (sounds) sounds->push_back(s); });
        elapsed += step;
    }
    return elapsed;
}

}  // namespace

TEST(TallyTimeline, CountsToTheExactTargetWhateverTheFrameSteps) {
    // Frame steps that never add up to 1 s exactly must still end on 1,234.
    for (float step : {1 / 60.0f, 1 / 7.0f, 0.33f, 2.0f}) {
        HOTallyTimeline t;
        t.Start(3, {2}, {{2, {0, 1234}}});
        RunOut(t, step);
        ASSERT_TRUE(t.Completed()) << step;
        // Compared exactly on purpose: the last step has to land on the target itself, not on a
        // rounded fraction of it.
        EXPECT_EQ(t.Line(2).value, 1234) << step;
        EXPECT_TRUE(t.TakeCompletion());
        EXPECT_FALSE(t.TakeCompletion()) << "the completion is reported once";
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(t.Line(i).reveal, 1) << step;
    }
}

TEST(TallyTimeline, LinesComeOneAfterAnotherAndTheCountRisesInBetween) {
    HOTallyTimeline t = ResultsTally();
    std::vector<std::string> sounds;
    auto sound = [&](const char* s) { sounds.push_back(s); };
    // The first Step only lets the layout settle and starts no line. The times below are therefore
    // counted from the end of this call.
    t.Step(1 / 60.0f, sound);  // the layout frame
    EXPECT_FALSE(t.Line(0).started);
    t.Step(0.1f, sound);
    EXPECT_TRUE(t.Line(0).started);
    EXPECT_FALSE(t.Line(1).started) << "the next line waits 0.2 s";
    // 40 % risen leaves 60 % of the way, and 30 / 0.6 puts the full offset at 50.
    EXPECT_NEAR(t.RiseOffset(0), 30, 0.01) << "0.1 of 0.25 s: 40 % risen";
    t.Step(0.15f, sound);  // the gap ended 0.05 s ago: the coins line began then
    EXPECT_TRUE(t.Line(1).started);
    EXPECT_FLOAT_EQ(t.Line(0).reveal, 1);
    EXPECT_EQ(t.Line(1).value, 0) << "a count starts once its line is in place";
    t.Step(0.25f, sound);
    t.Step(0.5f, sound);
    EXPECT_NEAR(t.Line(1).value, 24 * 0.55, 0.01) << "0.55 s into its second";
    EXPECT_FALSE(t.Completed());
    // Runs without a sound list, so the expected sounds below are those of the hand-made steps
    // alone. The coins line gives its count sound before its show sound.
    RunOut(t, 1 / 60.0f);
    EXPECT_EQ(t.Line(1).value, 24);
    const std::vector<std::string> expected{HOTallyTimeline::kShowSound, HOTallyTimeline::kCountSound,
                                            HOTallyTimeline::kShowSound};
    EXPECT_EQ(sounds, expected);
}

TEST(TallyTimeline, CompleteJumpsToTheEndKillStopsWhereItIs) {
    HOTallyTimeline completed = ResultsTally();
    completed.Step(1 / 60.0f);
    // 0.6 s is 0.15 s into the count, so Complete has a real jump to make.
    completed.Step(0.6f);
    completed.Complete();
    EXPECT_TRUE(completed.Completed());
    EXPECT_TRUE(completed.TakeCompletion());
    EXPECT_EQ(completed.Line(1).value, 24);
    EXPECT_FLOAT_EQ(completed.Line(1).reveal, 1);
    completed.Complete();
    EXPECT_FALSE(completed.TakeCompletion()) << "a second Complete reports nothing";

    HOTallyTimeline killed = ResultsTally();
    killed.Step(1 / 60.0f);
    killed.Step(0.25f);
    killed.Step(0.25f);
    killed.Step(0.5f);
    const double midway = killed.Line(1).value;
    killed.Kill();
    // Five seconds would be plenty to finish. A killed tally ignores them and is neither running
    // nor completed, so code waiting for its completion never gets one.
    killed.Step(5);
    EXPECT_FALSE(killed.Running());
    EXPECT_FALSE(killed.Completed());
    EXPECT_FALSE(killed.TakeCompletion());
    EXPECT_EQ(killed.Line(1).value, midway);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 24);
}

TEST(TallyTimeline, NothingToCountIsOnlyShown) {
    // A round that earned nothing shows its 0 without the counting sound.
    HOTallyTimeline t = ResultsTally(0);
    std::vector<std::string> sounds;
    const float took = RunOut(t, 1 / 60.0f, &sounds);
    EXPECT_TRUE(t.Completed());
    EXPECT_EQ(t.Line(1).value, 0);
    // Two reveals end 0.45 s after the layout frame; a one-second count would push that to 1.45 s.
    // Staying under 0.8 s shows that the count is skipped, not run from 0 to 0.
    EXPECT_LT(took, 0.8f);
    EXPECT_EQ(sounds, (std::vector<std::string>{HOTallyTimeline::kShowSound, HOTallyTimeline::kShowSound}));
}

TEST(FlightPath, PassesThroughItsPointsAndEndsOnTheTarget) {
    const engine::Vector2 from{2, -2.5f}, target{-4.4f, 1};
    const HOFlightPath p = HOFlightPath::Make(from, target, 1, -1);
    // The first point swings out beyond the start, away from the target.
    EXPECT_NEAR(p.points[0].x, 2 + 6.4f / 6, 1e-5);
    EXPECT_NEAR(p.points[0].y, -1.5f, 1e-5);
    EXPECT_NEAR(p.points[1].x, -3.4f, 1e-5);
    EXPECT_NEAR(p.points[1].y, 1 + 1 / 3.0f, 1e-5);
    // The two inner points are reached at a third and two thirds of the way. Values outside 0 to 1
    // are held at the ends, so a late frame stays on the target.
    const struct { float t; engine::Vector2 at; } knots[] = {
        {0, from}, {1 / 3.0f, p.points[0]}, {2 / 3.0f, p.points[1]}, {1, target}, {1.5f, target}, {-1, from}};
    for (const auto& k : knots) {
        const engine::Vector2 q = p.PointAt(k.t);
        EXPECT_NEAR(q.x, k.at.x, 1e-4) << k.t;
        EXPECT_NEAR(q.y, k.at.y, 1e-4) << k.t;
    }
    // Between the knots the curve is smooth: no jump between close samples.
    for (int i = 0; i < 300; ++i) {
        const engine::Vector2 a = p.PointAt(i / 300.0f), b = p.PointAt((i + 1) / 300.0f);
        // The straight distance is about 7.3 units, or 0.024 for each of 300 samples. The limit of
        // 0.2 leaves room for faster stretches of the curve but not for a break at a knot.
        EXPECT_LT((b - a).Length(), 0.2f) << i;
    }
}

TEST(FlightPath, SwingsUpFromLowDownFromHighEitherWayInTheMiddle) {
    engine::Random random(7);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(HOFlightPath::VerticalSwing(-2.5f, random), 1);
        EXPECT_EQ(HOFlightPath::VerticalSwing(1.5f, random), -1);
    }
    int up = 0;
    // Adds 1 for each upward swing. An even draw gives about 100 of 200, and the wide band from 60
    // to 140 keeps chance from deciding the result.
    for (int i = 0; i < 200; ++i) up += HOFlightPath::VerticalSwing(0, random) == 1;
    EXPECT_GT(up, 60);
    EXPECT_LT(up, 140);
}

TEST(DevCheats, KeysAndTheThirdTap) {
    EXPECT_EQ(HODevCheats::ForKey("tab"), "levelend");
    EXPECT_EQ(HODevCheats::ForKey("space"), "getHOitem");
    EXPECT_EQ(HODevCheats::ForKey("a"), "addamulets");
    // A key without a cheat gives a result that tests as false, so callers can check it before
    // use.
    EXPECT_FALSE(HODevCheats::ForKey("b"));
    HODevCheats c;
    EXPECT_FALSE(c.Tap());
    EXPECT_FALSE(c.Tap());
    // The third tap reports success and sets the counter back to 0 in the same call, so the caller
    // has nothing to reset.
    EXPECT_TRUE(c.Tap());
    EXPECT_EQ(c.cheatTouchCount, 0);
    EXPECT_FALSE(c.Tap()) << "a fourth tap starts counting again";
}

TEST(Pinch, FollowsTheFingersWithinOneToOneAndAHalf) {
    const struct { float scale, d0, d1, zoom; } cases[] = {
        {1, 2, 2.3f, 1.3f},    // spreading by 0.3 units zooms in by 0.3
        {1.3f, 2.3f, 2.1f, 1.1f},
        {1.4f, 1, 2, 1.5f},    // held at the top
        {1.1f, 3, 1, 1},       // and at the bottom
    };
    // The change in finger distance is added to the scale and the sum is held between 1 and the
    // last argument: 1.4 + (2 - 1) = 2.4 becomes 1.5, and 1.1 + (1 - 3) = -0.9 becomes 1.
    for (const auto& c : cases) EXPECT_NEAR(HOPinch::Zoom(c.scale, c.d0, c.d1, 1.5f), c.zoom, 1e-5) << c.scale;
}
