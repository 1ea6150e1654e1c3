/*
 * Checks the easing curves by themselves, then runs punch, shake, path and typed tweens and
 * compares the values they write. The fixture's setter stores each vector and also appends it to a
 * list, so a test can judge the whole motion and not just where it ends. Expected numbers mostly
 * assume linear easing, which the tests set explicitly because the fixture's default is another
 * curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Tweens.h"
#include "TweenTestSupport.h"

using namespace engine;

namespace {

class TweenEffectTest : public tweentest::TweenFixture {
protected:
    Vector3 value{1, 2, 3};
    std::vector<Vector3> seen;
    std::function<Vector3()> Get() { return [this] { return value; }; }
    std::function<void(Vector3)> Set() {
        return [this](Vector3 v) {
            value = v;
            seen.push_back(v);
        };
    }
};

TEST(TweenEase, EveryEaseRunsFromZeroToOneAndItsFamilyIsSymmetric) {
    for (int i = 0; i <= static_cast<int>(kLastEase); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f);
        EXPECT_EQ(EvaluateClamped(e, 1), 1.0f);
        if (e == Ease::Linear) continue;
        // Eases come in In, Out, InOut triples.
        const int family = (i - 1) % 3;
        // Linear is 0, so the triples start at 1. For i = 6 the family is 2 and the In ease of
        // that triple is 4.
        const Ease in = static_cast<Ease>(i - family);
        for (float t : {0.1f, 0.3f, 0.45f}) {
            if (family == 1) {
                // Out is In turned by half a turn: at t = 0.1 it must equal 1 - In(0.9).
                EXPECT_NEAR(Evaluate(e, t), 1 - Evaluate(in, 1 - t), 1e-4f) << t;
            }
            if (family == 2) {
                EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-4f);
                // Back and Elastic use constants of their own for InOut.
                if (in != Ease::InBack && in != Ease::InElastic) {
                    // The first half of InOut is In at double speed and half height, so t = 0.3 is
                    // compared with In(0.6) / 2. The samples stay below 0.5 for this reason.
                    EXPECT_NEAR(Evaluate(e, t), Evaluate(in, 2 * t) / 2, 1e-4f) << t;
                }
                EXPECT_NEAR(Evaluate(e, 1 - t), 1 - Evaluate(e, t), 1e-4f) << t;
            }
        }
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "back eases overshoot";
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
}

TEST_F(TweenEffectTest, PunchSwingsOutAndBackToTheStart) {
    Tweens::Punch(Get(), Set(), {0.5f, 0.5f, 0}, 1, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(value.x, 1.5f, 1e-4f) << "vibrato 0: one swing, peak at the middle";
    Run(0.6f);
    EXPECT_EQ(value, Vector3(1, 2, 3));

    seen.clear();
    Tweens::Punch(Get(), Set(), {1, 0, 0}, 1, 3, 0).SetEase(Ease::Linear);
    Run(1, 0.01f);
    float least = 1e9f;
    for (const Vector3& v : seen) least = std::min(least, v.x);
    EXPECT_GE(least, 1.0f) << "no elasticity: never past the start";
    EXPECT_EQ(value, Vector3(1, 2, 3));
}

TEST_F(TweenEffectTest, ShakeStaysInsideItsStrengthEndsAtTheStartAndRepeatsWithTheSeed) {
    // Two runs can only match if they begin alike. The seed is set again each time, and the shake
    // before has put the value back on its start.
    auto shake = [&] {
        seen.clear();
        Tweens::SetRandomSeed(42);
        Tweens::Shake(Get(), Set(), 1, {2, 1, 0}, 10, 90, false);
        Run(1.2f, 0.05f);
        return seen;
    };
    const auto first = shake();
    EXPECT_EQ(value, Vector3(1, 2, 3));
    bool moved = false;
    for (const Vector3& v : first) {
        EXPECT_LE(std::fabs(v.x - 1), 2.0001f);
        EXPECT_LE(std::fabs(v.y - 2), 1.0001f);
        EXPECT_EQ(v.z, 3);
        // Without this a shake that wrote nothing but the start value would pass the limits above.
        moved = moved || std::fabs(v.x - 1) > 0.5f;
    }
    EXPECT_TRUE(moved);
    const auto second = shake();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]);
}

TEST_F(TweenEffectTest, PathGoesThroughItsWaypointsAndEndsOnTheLast) {
    value = {0, 0, 0};
    Tweens::Path(Get(), Set(), {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    Run(1.1f, 0.01f);
    EXPECT_EQ(value, Vector3(2, 0, 0));
    float closest = 1e9f;
    // The straight legs add up to about 2.83, so 0.01 s covers roughly 0.03 and some sample must
    // fall close to the waypoint.
    for (const Vector3& v : seen) closest = std::min(closest, Vector3::Distance(v, {1, 1, 0}));
    EXPECT_LT(closest, 0.03f);
    // Even speed: the two symmetric halves take the same time.
    EXPECT_NEAR(seen[seen.size() / 2].x, 1, 0.05f);
}

TEST_F(TweenEffectTest, RotationsGoPastAFullTurn) {
    float angle = 30;
    Tweens::To<float>([&] { return angle; }, [&](float a) { angle = a; }, -330.0f, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway from 30 to -330 is 30 - 180 = -150. Taking the shortest turn would not move at all,
    // since both ends are the same heading.
    EXPECT_FLOAT_EQ(angle, -150);
    Run(0.5f);
    EXPECT_FLOAT_EQ(angle, -330);
}

TEST_F(TweenEffectTest, OtherValueTypesInterpolate) {
    Color color = Color::White();
    Vector2 point{0, 0};
    int count = 0;
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1).SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return point; }, [&](Vector2 p) { point = p; }, {4, -2}, 1).SetEase(Ease::Linear);
    Tweens::To<int>([&] { return count; }, [&](int n) { count = n; }, 10, 1).SetEase(Ease::Linear);
    Run(0.3f);
    EXPECT_NEAR(color.a, 0.7f, 1e-5f);
    EXPECT_NEAR(point.x, 1.2f, 1e-5f);
    EXPECT_EQ(count, 3);
    Run(1);
    EXPECT_EQ(color, Color::Clear());
    EXPECT_EQ(point, Vector2(4, -2));
    EXPECT_EQ(count, 10);
}

}  // namespace
