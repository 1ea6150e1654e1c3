/*
 * Converts points between world units and the 1024 x 600 design frame and picks the camera in
 * charge. Both conversions share PixelsPerUnit and flip y, because world y grows upward and screen
 * y downward. They use the camera's position but not its rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kScreenW = 1024, kScreenH = 600;
}

std::vector<Camera*> Camera::AllActive() {
    auto cams = GameObject::FindObjectsOfType<Camera>();
    std::erase_if(cams, [](Camera* c) { return !c->isActiveAndEnabled(); });
    // Stable, so cameras of equal depth keep the order they were found in.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::main() {
    auto cams = AllActive();
    for (Camera* c : cams)
        if (c->gameObject()->tag == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

// At size 3 this is 300 / 3 = 100. The lower bound keeps a zero or negative size from dividing by
// zero or mirroring the view.
float Camera::PixelsPerUnit() const { return (kScreenH / 2) / std::max(0.0001f, orthographicSize); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 cam = transform()->position();
    float ppu = PixelsPerUnit();
    return {kScreenW / 2 + (world.x - cam.x) * ppu, kScreenH / 2 - (world.y - cam.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector3 cam = transform()->position();
    float ppu = PixelsPerUnit();
    return {cam.x + (screen.x - kScreenW / 2) / ppu, cam.y - (screen.y - kScreenH / 2) / ppu, 0};
}

Rect Camera::WorldViewRect() const {
    Vector3 cam = transform()->position();
    float h = orthographicSize * 2, w = h * aspect;
    return {cam.x - w / 2, cam.y - h / 2, w, h};
}

}  // namespace engine
