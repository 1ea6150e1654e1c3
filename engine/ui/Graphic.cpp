/*
 * Hit testing and final colour for drawn elements: a canvas point is tested in the rect's own
 * local space, so rotation and scale are respected, and the state tint and group alpha multiply
 * into the set colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->rectTransform() : nullptr; }

bool Graphic::Raycast(Vector2 p) const {
    auto* rt = rectTransform();
    if (!rt) return false;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);  // brings the placement up to date
    Vector3 local = rt->InverseTransformPoint({p.x, p.y, 0});
    Rect r = rt->rect();
    return r.Contains({local.x, local.y});
}

Color Graphic::EffectiveColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return c;
}

}  // namespace engine
