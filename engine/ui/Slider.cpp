/*
 * Keeps one number in step with a fill and a handle. A press or drag is turned into a 0..1
 * fraction along the slider's rect, then into a value by SetNormalizedValue, and ends in SetValue,
 * the one place here that changes the number, moves the visuals and raises the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Slider::normalizedValue() const {
    // An empty range would divide by zero below, so it reads as 0.
    if (maxValue == minValue) return 0;
    return Mathf::Clamp01((current - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v, bool notify) {
    // The bounds are sorted because minValue may be the larger one, which makes the value fall as
    // the fraction grows.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value raises no event but is still redrawn, since the range or direction may
    // have changed since the last call.
    if (v == current) {
        UpdateVisuals();
        return;
    }
    current = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(current);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [](Vector2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; };
    // Only anchors move, so the fill scales with its parent. At t = 0.25 it spans 0 to 0.25, or
    // 0.75 to 1 when reversed.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        if (reversed) set(mn, axis, 1 - t);
        else set(mx, axis, t);
        fill->anchorMin = mn;
        fill->anchorMax = mx;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        float at = reversed ? 1 - t : t;
        set(mn, axis, at);
        set(mx, axis, at);
        handle->anchorMin = mn;
        handle->anchorMax = mx;
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    auto* rt = gameObject()->rectTransform();
    Canvas* canvas = Canvas::Of(gameObject());
    if (!rt || !canvas) return;
    Vector2 p = canvas->ScreenToCanvas(data.position);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    Vector3 local = rt->InverseTransformPoint({p.x, p.y, 0});
    Rect r = rt->rect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // Subtracting r.x measures from the left edge wherever the pivot is: with r.x = -100, width
    // 200 and local.x = 50, t is 0.75. The floor of 1 avoids dividing by a zero size.
    float t = horizontal ? (local.x - r.x) / std::max(1.0f, r.width) : (local.y - r.y) / std::max(1.0f, r.height);
    t = Mathf::Clamp01(t);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

}  // namespace engine
