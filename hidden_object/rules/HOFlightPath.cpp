/*
 * Builds a flight curve and samples it. Random picks the two swing signs, Make turns them into
 * three points, and PointAt runs a spline through the start and those points.
 */
#include "hidden_object/rules/HOFlightPath.h"

#include <algorithm>

#include "engine/tween/EffectTweens.h"

using engine::Vector2;

HOFlightPath HOFlightPath::Make(Vector2 from, Vector2 target, int vertical, int sideways, float swing) {
    const float v = vertical < 0 ? -swing : swing;
    const float r = sideways < 0 ? -swing : swing;
    HOFlightPath p;
    p.start = from;
    // From (0, 0) to (6, 3) with both signs positive and swing 1, the points are (-1, 1), (5,
    // 3.33) and the target: a short pull back before the flight.
    p.points = {Vector2{from.x + (from.x - target.x) / 6, from.y + v}, Vector2{target.x - r, target.y + v / 3}, target};
    return p;
}

int HOFlightPath::VerticalSwing(float y, engine::Random& random) {
    if (y < -2) return 1;
    if (y > 1) return -1;
    return random.Range(0, 2) == 0 ? 1 : -1;
}

HOFlightPath HOFlightPath::Random(Vector2 from, Vector2 target, engine::Random& random, float swing) {
    const int v = VerticalSwing(from.y, random);
    const int r = random.Range(0, 2) == 0 ? 1 : -1;
    return Make(from, target, v, r, swing);
}

Vector2 HOFlightPath::PointAt(float t) const {
    const std::array<Vector2, 4> knots{start, points[0], points[1], points[2]};
    constexpr int segments = 3;
    const float u = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1, u is 3; the cap keeps the last segment, sampled at its end.
    const int i = std::min(int(u), segments - 1);
    auto at = [&](int k) {
        // Repeats the end knots where a segment lacks an outer neighbour.
        const Vector2 q = knots[std::size_t(std::clamp(k, 0, segments))];
        return engine::Vector3{q.x, q.y, 0};
    };
    const engine::Vector3 p = engine::CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u - float(i));
    return {p.x, p.y};
}
