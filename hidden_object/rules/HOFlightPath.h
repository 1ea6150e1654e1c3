#pragma once
// The curved flight of a found object's sparkle (to its customer's wish
// picture, or a loose coin to the coin counter) and of the results tally's
// coins: a Catmull-Rom curve from the start through three points that swing
// out to one side and come in to the target.
#include <array>

#include "engine/core/Math.h"
#include "engine/services/Random.h"

struct HOFlightPath {
    engine::Vector2 start;
    std::array<engine::Vector2, 3> points;  // the last one is the target

    // vertical: +1 or -1, the side the first point swings to; sideways: +1
    // or -1, the side the second point comes in from. swing: how far they
    // swing out (one world unit in the scene; pixels on a window).
    static HOFlightPath Make(engine::Vector2 from, engine::Vector2 target, int vertical, int sideways, float swing = 1);
    // Objects low in the scene swing up, high ones down, the middle either
    // way; the approach side is a coin toss.
    static HOFlightPath Random(engine::Vector2 from, engine::Vector2 target, engine::Random& random, float swing = 1);
    static int VerticalSwing(float y, engine::Random& random);

    // The point at t in [0, 1]: the start at 0, the target at 1, and the
    // three points at 1/3, 2/3 and 1 (uniform in the curve's parameter).
    engine::Vector2 PointAt(float t) const;
    engine::Vector2 Target() const { return points[2]; }
};
