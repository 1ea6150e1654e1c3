/*
 * Derives an image's size, preferred size and drawn area from its sprite's pixels.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || sprite.IsNull()) return;
    Vector2 size = sprite.PixelSize();
    // With both anchors at one point, sizeDelta is the whole size rather than an addition to the
    // anchored span.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = size;
}

Vector2 Image::PreferredSize() const { return sprite.IsNull() ? Vector2{} : sprite.PixelSize(); }

Rect Image::DrawRect() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect || sprite.IsNull() || type == Type::Sliced) return r;
    Vector2 s = sprite.PixelSize();
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = s.x / s.y, rectAspect = r.width / r.height;
    // The spare space is split by the pivot: a 200x100 sprite in a 100x100 rect is 50 high, raised
    // 25 at pivot 0.5.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * rt->pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * rt->pivot.x, r.y, w, r.height};
}

}  // namespace engine
