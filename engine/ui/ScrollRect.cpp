/*
 * Moves a content rect inside a view by drag, wheel, code or momentum, all through
 * SetContentPosition, which also raises the change event. CalculateOffset is the shared edge rule
 * and returns the correction that brings the content back into range. Drag handlers place the
 * content directly while LateUpdate measures its speed; after release LateUpdate carries on with
 * inertia or a spring.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Rubber-band: the further past the edge, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result has the sign of the stretch and approaches viewSize without reaching it: 100 past
    // the edge of a 400 view gives about 48.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1 : 1);
}

Vector2 PointerCanvas(const GameObject* o, Vector2 screen) {
    Canvas* c = Canvas::Of(o);
    return c ? c->ScreenToCanvas(screen) : screen;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->rectTransform();
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite; min and fabs keep the rect's size positive if the
    // content is mirrored.
    Vector3 a = v->InverseTransformPoint(corners[0]);
    Vector3 b = v->InverseTransformPoint(corners[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The delta is a move not yet made, so a position can be tested before it is set. A zero result
// means no correction is needed.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    RectTransform* v = View();
    if (!v) return offset;
    Rect view = v->rect();
    Rect bounds = ContentBoundsInView();
    bounds.x += delta.x;
    bounds.y += delta.y;
    // Content smaller than the view rests at the top-left.
    auto axis = [](float viewMin, float viewMax, float bMin, float bMax, bool topAligned) {
        float size = bMax - bMin, viewSize = viewMax - viewMin;
        if (size < viewSize) {
            float target = topAligned ? viewMax - size : viewMin;
            return target - bMin;
        }
        // For a view from 0 to 100, content at 20..220 gets -20 and content at -150..50 gets +50.
        if (bMin > viewMin) return viewMin - bMin;
        if (bMax < viewMax) return viewMax - bMax;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(view.xMin(), view.xMax(), bounds.xMin(), bounds.xMax(), false);
    if (vertical) offset.y = axis(view.yMin(), view.yMax(), bounds.yMin(), bounds.yMax(), true);
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A locked axis keeps its present value, whatever the caller passes.
    if (!horizontal) anchored.x = c->anchoredPosition.x;
    if (!vertical) anchored.y = c->anchoredPosition.y;
    if (anchored == c->anchoredPosition) return;
    c->anchoredPosition = anchored;
    // Must precede the event, because normalizedPosition() measures the content through its world
    // corners.
    c->UpdateLocalPosition();
    onValueChanged.Raise(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* v = View();
    if (!v || !content) return {};
    Rect view = v->rect();
    Rect b = ContentBoundsInView();
    auto axis = [](float viewMin, float viewSize, float bMin, float bSize) {
        if (bSize <= viewSize) return viewMin > bMin ? 1.0f : 0.0f;
        // 0 means the min edges meet, 1 the max edges, so y = 1 is the top. Content 200 long
        // starting 50 before a view of 100 gives 50 / 100 = 0.5. The branch above avoids dividing
        // by zero when both sizes are equal.
        return (viewMin - bMin) / (bSize - viewSize);
    };
    return {axis(view.x, view.width, b.x, b.width), axis(view.y, view.height, b.y, b.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect view = v->rect();
    Rect b = ContentBoundsInView();
    Vector2 pos = c->anchoredPosition;
    if (horizontal && b.width > view.width) {
        // Inverts the formula of normalizedPosition(): value 0.5 with 200 of content in a view of
        // 100 wants the content to start 50 before the view.
        float wantedMin = view.x - value.x * (b.width - view.width);
        pos.x += wantedMin - b.x;
    }
    if (vertical && b.height > view.height) {
        float wantedMin = view.y - value.y * (b.height - view.height);
        pos.y += wantedMin - b.y;
    }
    // Otherwise leftover momentum would carry the content away from the requested place.
    velocity = {};
    SetContentPosition(pos);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content) return;
    dragging = true;
    // From where the finger went down, so the content catches up with the
    // finger instead of lagging by the drag threshold.
    pointerStartCanvas = PointerCanvas(gameObject(), data.pressPosition);
    contentStart = content->anchoredPosition;
    velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !content) return;
    // Measured from the start of the drag, not added up per event, so edge corrections do not
    // accumulate.
    Vector2 delta = PointerCanvas(gameObject(), data.position) - pointerStartCanvas;
    Vector2 pos = contentStart + delta;
    // The bounds are read at the current position, so the delta is relative to that and not to
    // contentStart.
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition);
    pos += offset;
    // The position is now back at the edge; elastic mode lets it out again by the damped amount,
    // so 100 of overshoot in a 400 view shows as about 48.
    if (movementType == MovementType::Elastic) {
        Rect view = View()->rect();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!content) return;
    Vector2 d{0, -data.scrollDelta * scrollSensitivity};
    // The wheel drives the horizontal axis only when vertical scrolling is off.
    if (!vertical && horizontal) d = {data.scrollDelta * scrollSensitivity, 0};
    Vector2 pos = content->anchoredPosition + d;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition);
    SetContentPosition(pos);
    data.used = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Unscaled time keeps scrolling going while game time is slowed or stopped.
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging && dt > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 pos = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            float& p = axis == 0 ? pos.x : pos.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // Critically damped spring back to the edge.
                float target = p + off;
                float smooth = std::max(0.0001f, elasticity);
                float omega = 2.0f / smooth;
                float x = omega * dt;
                float e = 1.0f / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = p - target;
                float temp = (v + omega * change) * dt;
                v = (v - omega * temp) * e;
                p = target + (change + temp) * e;
                // Snapping ends the spring; otherwise tiny moves would go on raising change
                // events.
                if (std::fabs(p - target) < 0.5f) {
                    p = target;
                    v = 0;
                }
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 drops to 100.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Only the axis that hit an edge loses its speed; the other keeps gliding.
            Vector2 clampOff = CalculateOffset(pos - c->anchoredPosition);
            pos += clampOff;
            if (clampOff.x != 0) velocity.x = 0;
            if (clampOff.y != 0) velocity.y = 0;
        }
        SetContentPosition(pos);
    }
    // Blends the measured speed in gradually, by 0.2 for a 0.02 s frame, so one jerky frame does
    // not decide the throw. lastKnown skips the first frame, which has no earlier position.
    if (dragging && inertia && dt > 0 && lastKnown) {
        Vector2 newVelocity = (c->anchoredPosition - lastPosition) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Stored outside drags too, so the next drag measures its speed from the previous frame.
    lastPosition = c->anchoredPosition;
    lastKnown = true;
}

}  // namespace engine
