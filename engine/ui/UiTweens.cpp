/*
 * Builds each tween from one accessor that returns a reference to a member, used both to read the
 * start value and to write each step. The component is reached through a handle, so a tween that
 * outlives it touches no freed memory.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// A getter/setter pair on a member reached through a live handle.
template <class C, class T, class Access>
Tween& On(C& component, T end, float duration, Access access) {
    Handle<C> h(&component);
    // Read now, while the component surely exists, so the getter still has a value to return once
    // it is gone.
    T fallback = access(component);
    return Tweens::To<T>(
               [h, access, fallback]() mutable {
                   if (C* c = h.Get()) return T(access(*c));
                   return fallback;
               },
               [h, access](T v) {
                   if (C* c = h.Get()) access(*c) = v;
               },
               end, duration)
        .SetTarget(ObjectHandle(&component));
}
}  // namespace

Tween& UiTweens::ColorTo(Graphic& g, Color end, float d) {
    // Writes the whole colour, alpha included, so it competes with a Fade running on the same
    // graphic.
    return On(g, end, d, [](Graphic& x) -> Color& { return x.color; });
}
Tween& UiTweens::Fade(Graphic& g, float alpha, float d) {
    // Only alpha is written, so colour changes made elsewhere during the fade are kept.
    return On(g, alpha, d, [](Graphic& x) -> float& { return x.color.a; });
}
Tween& UiTweens::Fade(CanvasGroup& g, float alpha, float d) {
    return On(g, alpha, d, [](CanvasGroup& x) -> float& { return x.alpha; });
}
Tween& UiTweens::FillAmount(Image& i, float end, float d) {
    return On(i, end, d, [](Image& x) -> float& { return x.fillAmount; });
}
Tween& UiTweens::AnchorPos(RectTransform& r, Vector2 end, float d) {
    return On(r, end, d, [](RectTransform& x) -> Vector2& { return x.anchoredPosition; });
}
Tween& UiTweens::SizeDelta(RectTransform& r, Vector2 end, float d) {
    return On(r, end, d, [](RectTransform& x) -> Vector2& { return x.sizeDelta; });
}
Tween& UiTweens::ColorTo(SpriteRenderer& s, Color end, float d) {
    return On(s, end, d, [](SpriteRenderer& x) -> Color& { return x.color; });
}
Tween& UiTweens::Fade(SpriteRenderer& s, float alpha, float d) {
    return On(s, alpha, d, [](SpriteRenderer& x) -> float& { return x.color.a; });
}

}  // namespace engine
