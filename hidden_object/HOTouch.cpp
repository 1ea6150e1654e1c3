#include "hidden_object/HOTouch.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "hidden_object/HOSystem.h"

void HOTouch::TouchBegan(const engine::Touch& touch, double now) {
    Track(touch);
    HOSystem* s = gameObject()->GetComponent<HOSystem>();
    if (!s || ActiveTouchCount() > 1) return;
    s->TouchBegan(touch.position, touch.hit.Get(), now);
}

void HOTouch::TouchMoved(const engine::Touch& touch, double) {
    engine::Touch previous = touch;
    if (engine::Touch* known = Find(touch.id)) previous = *known;
    // The other finger of a pinch, where it is now (it did not move in this event).
    std::optional<engine::Vector2> other;
    if (ActiveTouchCount() == 2)
        for (const engine::Touch& t : touches)
            if (t.id != touch.id) other = t.position;
    const bool firstFinger = touches.empty() || touches.front().id == touch.id;
    Track(touch);
    HOSystem* s = gameObject()->GetComponent<HOSystem>();
    if (!s) return;
    if (other) s->Pinch(previous.position, *other, touch.position, *other);
    // Two fingers pan with the first one only, as one finger does.
    if (firstFinger) s->TouchMoved(previous.position, touch.position, ActiveTouchCount());
}

void HOTouch::TouchEnded(const engine::Touch& touch, double now) {
    Forget(touch.id);
    HOSystem* s = gameObject()->GetComponent<HOSystem>();
    if (!s) return;
    s->TouchEnded(touch.hit.Get(), touch.position, now);
}

void HOTouch::Wheel(float steps, engine::Vector2) {
    if (HOSystem* s = gameObject()->GetComponent<HOSystem>()) s->Wheel(steps);
}
