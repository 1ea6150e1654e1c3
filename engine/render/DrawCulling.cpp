/*
 * Decides which draw items can matter to a frame, keeping an item when unsure. CanShow tests one
 * item's enlarged bounds against the frame and its clip, while FirstUncovered searches the list
 * from the top for an item that hides the rest.
 */
#include "engine/render/DrawCulling.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Whole turns such as 720 or -360 count as unrotated.
bool Unrotated(const DrawItem& item) { return std::fmod(item.rotation, 360.0f) == 0; }

bool Covers(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

bool HidesBelow(const DrawItem& item, Rect frame, const std::function<bool(const std::string&)>& opaqueSprite) {
    // Covers looks at the unrotated box, so a rotated item is refused even if it would still fill
    // the frame.
    if (item.color.a < 1 || item.clipped || !Unrotated(item) || !Covers(item.dst, frame)) return false;
    if (item.kind == DrawItem::Kind::SolidRect) return true;
    if (item.kind != DrawItem::Kind::Sprite && item.kind != DrawItem::Kind::Sliced) return false;
    // Effects that let the picture below through or draw only part of it.
    if (item.circleFade < 0.999f || item.uv != Rect{0, 0, 1, 1}) return false;
    return opaqueSprite(item.sprite);
}
}  // namespace

Rect DrawBounds(const DrawItem& item) {
    Rect r = item.dst;
    if (item.kind == DrawItem::Kind::Text) {
        // The margin grows with the longer side: a 100 x 20 text gets 58 on each side, giving a
        // 216 x 136 box.
        float margin = std::max(r.width, r.height) / 2 + 8;
        r = {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
    }
    if (Unrotated(item)) return r;
    // Rotated about the pivot: the circle through the farthest corner holds it.
    Vector2 c{item.dst.x + item.pivot.x, item.dst.y + item.pivot.y};
    // The result is a square around that circle, whatever the angle: a 6 x 8 box turning about its
    // centre has reach 5 and gives 10 x 10.
    float reach = 0;
    for (Vector2 p : {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}})
        reach = std::max(reach, std::hypot(p.x - c.x, p.y - c.y));
    return {c.x - reach, c.y - reach, 2 * reach, 2 * reach};
}

bool CanShow(const DrawItem& item, Rect frame) {
    if (item.color.a <= 0) return false;  // effects are scaled by it too
    Rect b = DrawBounds(item);
    if (!b.Overlaps(frame)) return false;
    return !item.clipped || (item.clip.width > 0 && item.clip.height > 0 && b.Overlaps(item.clip));
}

std::size_t FirstUncovered(const DrawList& list, Rect frame,
                           const std::function<bool(const std::string&)>& opaqueSprite) {
    // The index is tested before it is decremented, so the unsigned counter visits size - 1 down
    // to 0 and an empty list skips the loop.
    for (std::size_t i = list.size(); i-- > 0;)
        if (HidesBelow(list[i], frame, opaqueSprite)) return i;
    return 0;
}

}  // namespace engine
