#include "hidden_object/HOTouch.h"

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
    Track(touch);
    if (HOSystem* s = gameObject()->GetComponent<HOSystem>())
        s->TouchMoved(previous.position, touch.position, ActiveTouchCount());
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
