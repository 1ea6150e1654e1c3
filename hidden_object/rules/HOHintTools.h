#pragma once
// The hint tools' plain rules: the thermometer's heat from how much of a
// wanted object it covers, where it may be dragged, when the scene scrolls
// under it, its lifetime in tenths of a second; and the magnet's show.
#include <vector>

#include "core/utilities/Utilities.h"
#include "engine/core/Math.h"

namespace HOThermometer {

// Canvas pixels: the frame a dragged thermometer stays in.
inline constexpr float kBoundsLeft = -532, kBoundsRight = 532, kBoundsBottom = -335, kBoundsTop = 175;
inline constexpr float kLifeSeconds = 15;
inline constexpr float kTickSeconds = 0.1f;

// The box the gauge measures with: centred on the thermometer's world
// position, half its sprite's pixel size in world units (100 pixels a unit).
AxisBox GaugeBox(engine::Vector3 worldPosition, engine::Vector3 spriteSize);
// The largest share of a wanted object's area the box covers, 0 (cold) to 1.
float Heat(const AxisBox& gauge, const std::vector<AxisBox>& wanted);
// Cyan when far, red over a wanted object.
engine::Color Tint(float heat);
// The frost clears as the gauge warms.
engine::Color FrostColour(float heat);

// Both corners of the rectangle inside the drag frame.
bool Inside(engine::Vector2 anchored, engine::Vector2 size);
engine::Vector2 Clamp(engine::Vector2 anchored, engine::Vector2 size);

struct DragResult {
    engine::Vector2 anchored;  // the thermometer's new place
    engine::Vector2 fieldDelta;  // how far the play field moves
};
// The thermometer follows the finger; held at the edge (not fully inside
// after the move) the scene scrolls under it instead.
DragResult Drag(engine::Vector2 anchored, engine::Vector2 size, engine::Vector2 delta, engine::Vector2 worldDelta);

// The thermometer's lifetime, counted in whole tenths so that fifteen
// seconds are exactly 150 ticks whatever the float rounding.
class Timer {
public:
    explicit Timer(float timeSpan = kLifeSeconds);
    // One tick of 0.1 s; returns the time bar's fill after it.
    float Tick();
    bool Done() const { return left <= 0; }
    float Fill() const;
    int TicksLeft() const { return left; }

private:
    int total;
    int left;
};

}  // namespace HOThermometer

namespace HOMagnet {

// The magnet comes down from 5 units above its place, shakes while its
// finds fall, and rises away again.
inline constexpr float kRise = 5;
inline constexpr float kDescend = 1;
inline constexpr float kShake = 3;
inline constexpr float kAscend = 1;
inline constexpr float kShakeStrength = 30;
inline constexpr int kShakeVibrato = 10;
inline constexpr float kShakeRandomness = 90;

inline constexpr float ShowSeconds() { return kDescend + kShake + kAscend; }
// The automatic find of the i-th hinted object, after the hint starts.
inline constexpr float FindDelay(int i) { return 1.5f + 0.5f * float(i); }
// True while the magnet shakes at time t of its show.
inline constexpr bool Shaking(float t) { return t >= kDescend && t <= kDescend + kShake; }

}  // namespace HOMagnet
