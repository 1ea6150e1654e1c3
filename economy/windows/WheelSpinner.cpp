/*
 * Starts a turn from the object's present rotation, steps it each frame and runs the caller's
 * action after the last angle is written.
 */
#include "economy/windows/WheelSpinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void WheelSpinner::Spin(int slot, std::function<void()> onComplete) {
    spin.Begin(gameObject()->transform()->localRotation, slot);
    done = std::move(onComplete);
}

void WheelSpinner::Update() {
    if (!spin.Spinning()) return;
    gameObject()->transform()->localRotation = spin.Step(engine::Time::deltaTime);
    if (!spin.Spinning() && done) {
        // The member is emptied before the call, so an action that calls Spin again keeps the new
        // action it sets.
        auto action = std::move(done);
        done = nullptr;
        action();
    }
}
