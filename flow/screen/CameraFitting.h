#pragma once
// The two components on the scene cameras: one fixes the camera's aspect to
// the frame's, the other opens the orthographic size on screens taller than
// the frame so the whole frame width stays in view.
#include "engine/core/Component.h"
#include "engine/core/Events.h"

class CameraAspect : public engine::ComponentOf<CameraAspect> {
public:
    static constexpr const char* kTypeName = "CameraAspect";
    void Start() override;
};

class CameraOrtographicSizeMatchScreen : public engine::ComponentOf<CameraOrtographicSizeMatchScreen> {
public:
    static constexpr const char* kTypeName = "CameraOrtographicSizeMatchScreen";

    CameraOrtographicSizeMatchScreen() = default;
    CameraOrtographicSizeMatchScreen(const CameraOrtographicSizeMatchScreen& other) : ComponentOf(other) {}

    void resizeCamera();
    void Start() override { resizeCamera(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventChannel<>::Token subscription = 0;
};
