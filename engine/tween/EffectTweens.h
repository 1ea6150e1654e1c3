#pragma once
// Vector3 tweens that are not a straight line: a punch that springs back to
// the start value, a random shake around it, and a smooth path through
// waypoints. They work on any Vector3 getter/setter pair (position, scale,
// Euler angles).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// The point at t (0..1) of the Catmull-Rom segment from p1 to p2, with p0 and
// p3 its neighbours; at t = 0 it is p1, at t = 1 it is p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

// Swings out to start + punch and back, `vibrato` extra swings of shrinking
// size after the first, ending exactly on the start value. Elasticity (0..1)
// scales the swings to the other side of the start (0: never past it).
class PunchTween final : public ValueTween<Vector3> {
public:
    PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

protected:
    Vector3 ValueAt(float eased, int increments) const override;

private:
    Vector3 punch;
    int swings;
    float elasticity;
};

// Jumps between random offsets of up to `strength` around the start value,
// `vibrato` jumps per second, ending exactly on the start value. Each jump
// turns by 180 degrees plus or minus up to `randomness` degrees from the last
// one; with fadeOut the offsets shrink to nothing over the duration. The
// offsets are drawn when the tween is made, from the random source given.
class ShakeTween final : public ValueTween<Vector3> {
public:
    ShakeTween(Getter getter, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
               bool fadeOut, const std::function<float()>& random01);

protected:
    Vector3 ValueAt(float eased, int increments) const override;

private:
    std::vector<Vector3> offsets;  // offsets[0] and the last are zero
};

// A Catmull-Rom curve from the start value through every waypoint, at an
// even speed along the curve. With SetRelative the waypoints are offsets
// from the start value.
class PathTween final : public ValueTween<Vector3> {
public:
    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration);

protected:
    void Prepare() override;
    Vector3 ValueAt(float eased, int increments) const override;

private:
    Vector3 PointAt(float u) const;  // u in [0, segments]

    std::vector<Vector3> waypoints;
    std::vector<Vector3> points;        // start + waypoints
    std::vector<float> sampleLengths;   // arc length at each sample
};

}  // namespace engine
