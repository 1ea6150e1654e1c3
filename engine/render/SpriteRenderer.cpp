/*
 * Computes world boxes and sort keys for sprites and masks, and advances the shimmer effect.
 * Renderer and mask bounds both go through WorldBox, and layer names are compared through their
 * SortingLayers index.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The pivot sits at the local origin: size 2 x 1 with pivot (0.5, 0) spans x -1..1 and y 0..1. All
// four corners are transformed because rotation can make any of them the extreme one.
Rect WorldBox(const Transform& t, Vector2 size, Vector2 pivot) {
    Vector3 corners[4] = {
        {-pivot.x * size.x, -pivot.y * size.y, 0},
        {(1 - pivot.x) * size.x, -pivot.y * size.y, 0},
        {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y, 0},
        {-pivot.x * size.x, (1 - pivot.y) * size.y, 0},
    };
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& c : corners) {
        Vector3 w = t.TransformPoint(c);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

SortKey SpriteRenderer::GetSortKey() const {
    return {SortingLayers::IndexOf(sortingLayerName), sortingOrder, transform() ? transform()->position().z : 0};
}

Vector2 SpriteRenderer::LocalSize() const {
    // Sliced sprites stretch to the chosen size; the others take theirs from the picture.
    return drawMode == SpriteDrawMode::Sliced ? size : sprite.WorldSize();
}

Rect SpriteRenderer::Bounds() const {
    if (!transform()) return {};
    return WorldBox(*transform(), LocalSize(), pivot);
}

void SpriteEffect::Update() {
    if (shimmerSpeed != 0) {
        shimmerPosition += shimmerSpeed * Time::deltaTime;
        // Wraps into 0..1 for either direction of sweep: 1.25 becomes 0.25 and -0.25 becomes 0.75.
        shimmerPosition -= std::floor(shimmerPosition);
    }
}

Rect SpriteMask::Bounds() const {
    if (!transform()) return {};
    return WorldBox(*transform(), sprite.WorldSize(), {0.5f, 0.5f});
}

bool SpriteMask::Affects(const SpriteRenderer& r) const {
    // Comparing indices makes an unknown layer name match "Default". Both ends of the order range
    // are included.
    if (SortingLayers::IndexOf(r.sortingLayerName) != SortingLayers::IndexOf(sortingLayerName)) return false;
    return r.sortingOrder >= backSortingOrder && r.sortingOrder <= frontSortingOrder;
}

}  // namespace engine
