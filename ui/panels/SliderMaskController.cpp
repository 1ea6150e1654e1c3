/*
 * Moves the mask to its open or closed x, at once or as a tween, and raises "shop_openned" only
 * when an opening has arrived. Without a mask, nothing moves and nothing is announced.
 */
#include "ui/panels/SliderMaskController.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/WidgetServices.h"

void SliderMaskController::Open(bool withAnim) { MoveTo(kOpenX, withAnim, true); }

void SliderMaskController::Close(bool withAnim) { MoveTo(kClosedX, withAnim, false); }

void SliderMaskController::MoveTo(float x, bool withAnim, bool announceOpen) {
    engine::RectTransform* rect = masker.Get();
    if (!rect) return;
    auto announce = [announceOpen] {
        if (announceOpen) WidgetServices::RaiseDialogueEvent("shop_openned");
    };
    if (!withAnim) {
        // The mask is a UI rect: its anchored position is what the layout keeps.
        rect->anchoredPosition = {x, 0};
        announce();
        return;
    }
    // The tween changes x alone, while the instant move also sets y to 0.
    engine::Tweens::To<float>([rect] { return rect->anchoredPosition.x; },
                              [rect](float v) { rect->anchoredPosition.x = v; }, x, kSlideSeconds)
        .SetTarget(engine::ObjectHandle(rect))
        .OnComplete(announce);
}
