/*
 * Turns eased progress into positions for three curved Vector3 tweens. Punch computes a damped
 * wave directly, shake interpolates a list of offsets drawn in its constructor, and path looks up
 * a table of arc lengths. The path's Prepare must run before its ValueAt, since it builds the
 * points and the table from the start value.
 */
#include "engine/tween/EffectTweens.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More samples make the path's speed more even, at the cost of a longer table: three segments give
// 48 samples.
constexpr int kSamplesPerSegment = 16;

}  // namespace

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    // At t = 1 the weights of p0, p1 and p3 cancel to zero and p2 keeps 2 * 0.5 = 1. The slope at
    // p1 is (p2 - p0) / 2, so adjoining segments meet without a corner.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch_, float duration, int vibrato, float elasticity_)
    : ValueTween(std::move(getter), std::move(setter), duration),
      punch(punch_),
      swings(std::max(0, vibrato) + 1),
      elasticity(Mathf::Clamp01(elasticity_)) {}

Vector3 PunchTween::ValueAt(float eased, int) const {
    // Returns start itself at both ends, as the sine of a rounded pi is not exactly zero.
    if (eased == 0.0f || eased == 1.0f) return start;
    // Half-wave k of `swings` has amplitude 1 - k / swings and alternates
    // sides; eases that overshoot extend the first and last half-wave.
    const float h = eased * static_cast<float>(swings);
    // With 4 swings and eased 0.375, h is 1.5 and k is 1: the wave is at its peak, the amplitude
    // is 0.75 and the side is -elasticity, giving start - punch * 0.75 * elasticity.
    const int k = std::clamp(static_cast<int>(std::floor(h)), 0, swings - 1);
    const float wave = std::sin(Mathf::PI * (h - static_cast<float>(k)));
    const float amplitude = 1.0f - static_cast<float>(k) / static_cast<float>(swings);
    const float side = k % 2 == 0 ? 1.0f : -elasticity;
    return start + punch * (wave * amplitude * side);
}

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut, const std::function<float()>& random01)
    : ValueTween(std::move(getter), std::move(setter), duration) {
    // At least one jump, so that the division for fading is defined. 10 per second over 0.5
    // seconds gives 5 jumps and, with the two zero ends, 7 offsets.
    const int jumps = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    offsets.reserve(static_cast<std::size_t>(jumps) + 2);
    offsets.emplace_back();
    float angle = random01() * 360.0f;
    for (int i = 0; i < jumps; ++i) {
        // With 5 jumps the sizes are 1, 0.8, 0.6, 0.4 and 0.2.
        const float size = fadeOut ? static_cast<float>(jumps - i) / static_cast<float>(jumps) : 1.0f;
        const float rad = angle * Mathf::Deg2Rad;
        // z follows its own phase so a shake of rotation about z alone
        // still swings from side to side.
        offsets.emplace_back(std::cos(rad) * strength.x * size, std::sin(rad) * strength.y * size,
                             -std::sin(rad) * strength.z * size);
        // Maps a random number from 0..1 to -randomness..+randomness around a half turn.
        angle += 180.0f + (random01() * 2 - 1) * randomness;
    }
    offsets.emplace_back();
}

Vector3 ShakeTween::ValueAt(float eased, int) const {
    const float segments = static_cast<float>(offsets.size() - 1);
    const float at = Mathf::Clamp01(eased) * segments;
    // At eased = 1 the index would point at the last offset, which has no successor; the limit
    // picks the last interval with a share of 1 instead.
    const auto i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
    return start + Vector3::Lerp(offsets[i], offsets[i + 1], at - static_cast<float>(i));
}

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints_, float duration)
    : ValueTween(std::move(getter), std::move(setter), duration), waypoints(std::move(waypoints_)) {}

// Clears and refills both tables, so a repeated call starts afresh from the current start value.
// sampleLengths[s] is the distance travelled up to parameter s / kSamplesPerSegment.
void PathTween::Prepare() {
    points.clear();
    points.push_back(start);
    for (const Vector3& w : waypoints) points.push_back(relative ? start + w : w);
    sampleLengths.assign(1, 0.0f);
    if (points.size() < 2) return;
    const int samples = static_cast<int>(points.size() - 1) * kSamplesPerSegment;
    Vector3 last = points[0];
    for (int s = 1; s <= samples; ++s) {
        const Vector3 p = PointAt(static_cast<float>(s) / kSamplesPerSegment);
        sampleLengths.push_back(sampleLengths.back() + Vector3::Distance(last, p));
        last = p;
    }
}

// Needs at least two points. The whole part of u selects the segment and the rest is the position
// in it; u equal to the segment count gives the last segment at 1. Neighbours missing at either
// end are replaced by the end point itself.
Vector3 PathTween::PointAt(float u) const {
    const int segments = static_cast<int>(points.size()) - 1;
    const int i = std::clamp(static_cast<int>(u), 0, segments - 1);
    auto at = [&](int k) { return points[static_cast<std::size_t>(std::clamp(k, 0, segments))]; };
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u - static_cast<float>(i));
}

Vector3 PathTween::ValueAt(float eased, int) const {
    if (points.size() < 2) return start;
    const float total = sampleLengths.back();
    // All samples coincide, so there is no length to divide by.
    if (total <= 0) return points.back();
    const float wanted = Mathf::Clamp01(eased) * total;
    // The sample interval holding the wanted arc length, then the curve
    // parameter by the share of that interval.
    const auto upper = std::lower_bound(sampleLengths.begin() + 1, sampleLengths.end(), wanted);
    // The search starts at the second entry, so s is at least 1 and s - 1 is valid. With lengths
    // 0, 2, 6 and wanted 3, s is 2 and the share (3 - 2) / 4 = 0.25, giving parameter 1.25 / 16.
    const auto s = static_cast<std::size_t>(std::min(upper, sampleLengths.end() - 1) - sampleLengths.begin());
    const float span = sampleLengths[s] - sampleLengths[s - 1];
    const float share = span > 0 ? (wanted - sampleLengths[s - 1]) / span : 1.0f;
    // Returns the final waypoint exactly, without rounding from the curve.
    if (eased >= 1) return points.back();
    return PointAt((static_cast<float>(s - 1) + share) / kSamplesPerSegment);
}

}  // namespace engine
