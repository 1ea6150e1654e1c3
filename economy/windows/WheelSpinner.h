#pragma once
// Turns the wheel object through one spin (the engine has no hinge motor):
// steps a WheelSpin each frame, writes its angle to the object and calls
// the end action once; the action dies with the wheel.
#include <functional>

#include "economy/daily/WheelSpin.h"
#include "engine/core/Component.h"

class WheelSpinner : public engine::ComponentOf<WheelSpinner> {
public:
    static constexpr const char* kTypeName = "WheelSpinner";

    void Spin(int slot, std::function<void()> onComplete);
    bool Spinning() const { return spin.Spinning(); }
    void Update() override;

private:
    WheelSpin spin;
    std::function<void()> done;
};
