#pragma once
// How pieces move on screen, in board units (one unit is 100 design pixels):
// a fall that speeds up, the swap's straight slide and the drag that picks a
// direction. Plain math, so tests check it without a window.
#include "engine/core/Math.h"
#include "match_three/board/BoardTypes.h"

namespace match_three {

// A fall toward a square: 20 units a second at first, 0.2 faster every
// physics step. Short hops (half a unit or less) land at once.
class FallMotion {
public:
    static constexpr float kStartSpeed = 20.0f;
    static constexpr float kSpeedStep = 0.2f;
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kShortHop = 0.5f;

    FallMotion() = default;
    FallMotion(engine::Vector2 from, engine::Vector2 to);

    // Moves on by `seconds`; returns the position now.
    engine::Vector2 Advance(float seconds);
    bool Done() const { return done; }
    // A landing after a real fall plays the piece's "stop" bounce.
    bool Bounces() const { return distance > kShortHop; }
    engine::Vector2 Target() const { return to; }

private:
    engine::Vector2 from, to;
    float distance = 0;
    float elapsed = 0;
    float stepClock = 0;
    float speed = kStartSpeed;
    bool done = true;
};

// The swap slide: 0.2 s from one square to the other.
struct SwapMotion {
    static constexpr float kSeconds = 0.2f;
    static float Progress(float elapsed) { return elapsed * 5.0f > 1.0f ? 1.0f : (elapsed < 0 ? 0.0f : elapsed * 5.0f); }
};

// The drag: `delta` is the press point minus the pointer now, in board
// units with y up. Nothing is decided within 0.1 units; then the larger
// movement wins; exactly equal movements end the drag without a swap.
struct DragDecision {
    bool decided = false;
    MoveDirection direction = MoveDirection::None;  // None when decided: no swap
};
DragDecision DecideDrag(engine::Vector2 delta);

}  // namespace match_three
