#pragma once
// The orthographic world camera. At the default size of 3 one world unit is
// 100 pixels, so the 1024 x 600 frame spans x -5.12..5.12 and y -3..3 around
// the camera. Screen points are design-frame pixels with the origin at the
// top-left (as pointer events arrive).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";
    static constexpr float kDefaultSize = 3;

    float orthographicSize = kDefaultSize;  // half the view height, world units
    float aspect = 1024.0f / 600.0f;
    Color backgroundColor = Color::RGBA8(40, 44, 52);
    bool clearBackground = true;
    int depth = 0;
    uint32_t cullingMask = Layers::Everything;
    // Layers whose colliders take touches through this camera.
    uint32_t eventMask = Layers::Everything;

    // The active camera tagged "MainCamera", else the first active camera.
    static Camera* main();
    static std::vector<Camera*> AllActive();  // by depth

    float PixelsPerUnit() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Rect WorldViewRect() const;
};

}  // namespace engine
