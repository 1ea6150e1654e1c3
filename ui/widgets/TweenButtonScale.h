#pragma once
// An endless scale pulse on its object while enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TweenButtonScale : public engine::ComponentOf<TweenButtonScale> {
public:
    static constexpr const char* kTypeName = "TweenButtonScale";
    void OnEnable() override;
    void OnDisable() override;

private:
    // The scale the pulse swings around; put back when it stops, so a pulse
    // cut off mid-swing does not leave the button a size off.
    engine::Vector3 restScale = engine::Vector3::One();
    bool pulsing = false;
};
