#pragma once
// Shortcut tweens for the presentation types, built on the generic tween
// API. Each tween targets the component it changes (so KillTarget on the
// component stops it) and does nothing once the component is gone.
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Graphic;
class Image;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;

struct UiTweens {
    static Tween& ColorTo(Graphic& graphic, Color end, float duration);
    static Tween& Fade(Graphic& graphic, float alpha, float duration);
    static Tween& Fade(CanvasGroup& group, float alpha, float duration);
    static Tween& FillAmount(Image& image, float end, float duration);
    static Tween& AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Tween& SizeDelta(RectTransform& rect, Vector2 end, float duration);
    static Tween& ColorTo(SpriteRenderer& renderer, Color end, float duration);
    static Tween& Fade(SpriteRenderer& renderer, float alpha, float duration);
};

}  // namespace engine
