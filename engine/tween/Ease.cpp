/*
 * Computes easing curves from closed formulas, one switch case per curve. InOut curves are two
 * scaled halves that meet at 0.5, and the power and bounce families share helpers. EvaluateClamped
 * fixes the end points before handing progress to Evaluate, which by itself may miss them by a
 * rounding error.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets how far the Back curves overshoot. InBack is t * t * ((kBack + 1) * t - kBack), so it stays
// below zero until t passes kBack / (kBack + 1), about 0.63.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Angle per unit of 10 * t: one full wave takes 3 units, or 0.3 of the tween. The InOut form
// counts in 20 * t, so its wave of 4.5 units takes 0.225.
constexpr float kElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;

// Four parabolas with the same curvature. As n equals d * d, the first reaches 1 at t = 1 / d;
// each later one is shifted to its own low point and raised so that it meets its neighbour at 1.
// The last gives 0.015625 + 0.984375 = 1 at t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Whole powers by multiplication: std::pow costs more than the rest of a
// tween's frame.
float Power(float x, int n) {
    // Expects n of at least 1; for n = 3 the loop multiplies twice.
    float r = x;
    while (--n > 0) r *= x;
    return r;
}

// The InOut form of a power curve: In on the first half, its mirror after.
float InOutPower(float t, int n) { return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(-2 * t + 2, n) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
    using std::sin, std::cos, std::sqrt;
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - cos(t * pi / 2);
        case Ease::OutSine: return sin(t * pi / 2);
        case Ease::InOutSine: return -(cos(pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Power(1 - t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return 1 - Power(1 - t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return 1 - Power(1 - t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // The bare formula gives 2^-10, about 0.001, at t = 0, hence the explicit zero. OutExpo
        // has the same gap at t = 1.
        case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // fmax keeps the root's argument from going negative, which would give NaN, when t lies
        // slightly outside the range.
        case Ease::InCirc: return 1 - sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::OutCirc: return sqrt(std::fmax(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - sqrt(std::fmax(0.0f, 1 - 4 * t * t))) / 2
                            : (sqrt(std::fmax(0.0f, 1 - Power(-2 * t + 2, 2))) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (Power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (Power(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::exp2(10 * t - 10) * sin((t * 10 - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return std::exp2(-10 * t) * sin((t * 10 - 0.75f) * kElasticPeriod) + 1;
        case Ease::InOutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // At t = 0.5 the sine's angle is -pi / 2, so both halves give 0.5 and the curve has no
            // jump.
            return t < 0.5f ? -(std::exp2(20 * t - 10) * sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2
                            : (std::exp2(-20 * t + 10) * sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2 + 1;
        // In is Out turned around in both time and value, so only OutBounce needs the arcs.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value outside the enum, which is treated as linear.
    return t;
}

float EvaluateClamped(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Evaluate(ease, t);
}

}  // namespace engine
