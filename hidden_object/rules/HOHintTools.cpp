/*
 * Does the thermometer's arithmetic without touching the scene: overlap becomes heat, heat becomes
 * colours, drags are held inside a frame, and the lifetime is counted in whole ticks.
 */
#include "hidden_object/rules/HOHintTools.h"

#include <algorithm>
#include <cmath>

namespace HOThermometer {

AxisBox GaugeBox(engine::Vector3 p, engine::Vector3 size) {
    // Scales by a hundredth, then halves: a size of 200 gives 1.
    return {p, engine::Vector3{size.x / 100 * 0.5f, size.y / 100 * 0.5f, size.z / 100 * 0.5f}};
}

float Heat(const AxisBox& gauge, const std::vector<AxisBox>& wanted) {
    // The best single overlap counts, not the sum; with nothing wanted the heat stays 0.
    float best = 0;
    for (const AxisBox& w : wanted) best = std::max(best, Utilities::IntersectionPercentage(w, gauge));
    return std::clamp(best / 100, 0.0f, 1.0f);
}

engine::Color Tint(float h) { return {h, 1 - h, 1 - h, 1}; }
engine::Color FrostColour(float h) { return {1, 1, 1, 1 - h}; }

bool Inside(engine::Vector2 a, engine::Vector2 size) {
    const engine::Vector2 half = size * 0.5f;
    auto in = [](engine::Vector2 p) {
        return p.x >= kBoundsLeft && p.x <= kBoundsRight && p.y >= kBoundsBottom && p.y <= kBoundsTop;
    };
    // Testing two opposite corners is enough for an upright rectangle.
    return in(a - half) && in(a + half);
}

engine::Vector2 Clamp(engine::Vector2 a, engine::Vector2 size) {
    const engine::Vector2 half = size * 0.5f;
    // A thermometer wider than the frame sits in its middle.
    auto clamp = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    return {clamp(a.x, kBoundsLeft + half.x, kBoundsRight - half.x),
            clamp(a.y, kBoundsBottom + half.y, kBoundsTop - half.y)};
}

DragResult Drag(engine::Vector2 anchored, engine::Vector2 size, engine::Vector2 delta, engine::Vector2 worldDelta) {
    const engine::Vector2 moved = anchored + delta;
    // Tested before clamping: a drag that would cross the frame scrolls the field the opposite
    // way, one that stays inside returns zero.
    const bool inside = Inside(moved, size);
    return {Clamp(moved, size), inside ? engine::Vector2{} : worldDelta * -1.0f};
}

// Rounds to the nearest whole tick; a negative span gives no ticks.
Timer::Timer(float timeSpan)
    : total(std::max(0, int(std::lround(timeSpan / kTickSeconds)))), left(total) {}

float Timer::Tick() {
    if (left > 0) --left;
    return Fill();
}

// A timer without ticks reads as empty and avoids dividing by zero.
float Timer::Fill() const { return total > 0 ? float(left) / float(total) : 0; }

}  // namespace HOThermometer
