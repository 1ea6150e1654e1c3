/*
 * Computes a falling piece's position frame by frame and turns a drag into a direction.
 */
#include "match_three/scene/PieceMotion.h"

#include <cmath>

namespace match_three {

FallMotion::FallMotion(engine::Vector2 from, engine::Vector2 to) : from(from), to(to) {
    distance = (to - from).Length();
    done = distance <= kShortHop;
}

engine::Vector2 FallMotion::Advance(float seconds) {
    if (done) return to;
    elapsed += seconds;
    stepClock += seconds;
    // Speed grows in whole steps and the rest carries over: a 0.05 s frame takes 20 to 20.4 and
    // keeps 0.01 s.
    while (stepClock >= kPhysicsStep) {
        stepClock -= kPhysicsStep;
        speed += kSpeedStep;
    }
    // The current speed is applied to the whole elapsed time. Distance is above kShortHop here, so
    // never zero.
    float fraction = elapsed * speed / distance;
    if (fraction >= 1.0f) {
        done = true;
        return to;
    }
    return engine::Vector2::Lerp(from, to, fraction);
}

DragDecision DecideDrag(engine::Vector2 delta) {
    DragDecision d;
    if (delta.Length() <= 0.1f) return d;
    d.decided = true;
    const float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    // The pointer moved against delta: a positive x means it went left.
    if (ax > ay)
        d.direction = delta.x > 0 ? MoveDirection::Left : MoveDirection::Right;
    else if (ay > ax)
        d.direction = delta.y > 0 ? MoveDirection::Down : MoveDirection::Up;
    return d;
}

}  // namespace match_three
