#pragma once
// The wheel's motion through one spin, as plain rules stepped by time: the
// motor phase at a constant speed, the eased stop on the landing slot with
// whole turns to go, and the slow settle. Angles are degrees about z; the
// pointer sits at angle 0, so a slot s is under it when the wheel stands at
// minus the middle of that slot (turning clockwise is negative).
#include <functional>

class WheelSpin {
public:
    enum class Phase { Idle, Motor, Stop, Settle, Done };

    static constexpr float MotorSeconds = 2;
    static constexpr float MotorSpeed = -1000;  // degrees a second
    static constexpr float StopSeconds = 4;
    static constexpr int StopTurns = 4;
    static constexpr float SettleSeconds = 1;
    static constexpr float SettleSpeed = -8;

    // Begins a spin from `angle` that ends with `slot` under the pointer.
    void Begin(float angle, int slot);
    // Advances by `seconds` and returns the new angle.
    float Step(float seconds);

    Phase phase() const { return currentPhase; }
    float angle() const { return currentAngle; }
    bool Spinning() const { return currentPhase != Phase::Idle && currentPhase != Phase::Done; }
    // Where the wheel stands once the settle is over.
    static float RestingAngle(int slot);

private:
    Phase currentPhase = Phase::Idle;
    float currentAngle = 0;
    float elapsed = 0;
    float stopFrom = 0;
    float stopTo = 0;
    int landingSlot = 0;
};
