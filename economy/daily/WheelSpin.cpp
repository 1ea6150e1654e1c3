/*
 * Turns the wheel through one spin by elapsed time. Begin stores the start angle and slot, and
 * Step then runs the phases in order, carrying unused time over from one to the next, so a long
 * frame ends where many short ones would, up to rounding. The angle is never wrapped to 360.
 */
#include "economy/daily/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "economy/daily/SpinWheelRules.h"

namespace {

// Fast at first and slowing to rest: half the time covers about 0.87 of the way.
float OutCirc(float t) {
    t = std::clamp(t, 0.0f, 1.0f) - 1;
    return std::sqrt(1 - t * t);
}

}  // namespace

float WheelSpin::RestingAngle(int slot) {
    return -(SpinWheelRules::SlotDegrees * static_cast<float>(slot) + SpinWheelRules::SlotDegrees / 2);
}

void WheelSpin::Begin(float angle, int slot) {
    currentAngle = angle;
    landingSlot = slot;
    elapsed = 0;
    currentPhase = Phase::Motor;
}

float WheelSpin::Step(float seconds) {
    float left = std::max(seconds, 0.0f);
    while (left > 0 && Spinning()) {
        if (currentPhase == Phase::Motor) {
            const float dt = std::min(left, MotorSeconds - elapsed);
            currentAngle += MotorSpeed * dt;
            elapsed += dt;
            left -= dt;
            if (elapsed >= MotorSeconds) {
                // The stop goes on clockwise: whole turns, then the rest of
                // the way to where the settle ends on the slot's middle.
                const float target = RestingAngle(landingSlot) - SettleSpeed * SettleSeconds;
                // From angle 0 to slot 0 the motor ends at -2000 and the target is -10 + 8 = -2.
                // The remainder of -1998 is -198, made 162, so the stop ends at -2000 - 162 - 1440
                // = -3602, and the settle brings it to -3610, which is -10 after ten turns.
                const float rest = std::fmod(currentAngle - target, 360.0f);
                stopFrom = currentAngle;
                stopTo = currentAngle - (rest < 0 ? rest + 360.0f : rest) - 360.0f * StopTurns;
                elapsed = 0;
                currentPhase = Phase::Stop;
            }
        } else if (currentPhase == Phase::Stop) {
            const float dt = std::min(left, StopSeconds - elapsed);
            elapsed += dt;
            left -= dt;
            currentAngle = stopFrom + (stopTo - stopFrom) * OutCirc(elapsed / StopSeconds);
            if (elapsed >= StopSeconds) {
                currentAngle = stopTo;
                elapsed = 0;
                currentPhase = Phase::Settle;
            }
        } else if (currentPhase == Phase::Settle) {
            const float dt = std::min(left, SettleSeconds - elapsed);
            currentAngle += SettleSpeed * dt;
            elapsed += dt;
            left -= dt;
            if (elapsed >= SettleSeconds) currentPhase = Phase::Done;
        }
    }
    return currentAngle;
}
