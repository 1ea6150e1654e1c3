#pragma once
// The play field's touches: every touch the UI did not take goes to the
// field; two fingers pinch the zoom, the mouse wheel stands in for them.
#include "engine/input/Gestures.h"

class HOTouch : public engine::ComponentOf<HOTouch, engine::Gesture> {
public:
    static constexpr const char* kTypeName = "HOTouch";
    HOTouch() { fullscreen = true; }
    HOTouch(const HOTouch& o) : engine::ComponentOf<HOTouch, engine::Gesture>(o) { fullscreen = true; }
    void TouchBegan(const engine::Touch& touch, double now) override;
    void TouchMoved(const engine::Touch& touch, double now) override;
    void TouchEnded(const engine::Touch& touch, double now) override;
    void Wheel(float steps, engine::Vector2 position) override;
};
