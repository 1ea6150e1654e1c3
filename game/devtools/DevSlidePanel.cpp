/*
 * Moves a panel between its two positions with a tween, keeping the target state in one flag and
 * the movement in another. The target flag changes as a slide starts, so IsIn already tells where
 * the panel is heading.
 */
#include "game/devtools/DevSlidePanel.h"

#ifdef DWELLORY_DEVELOPMENT

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void DevSlidePanel::SlideIn() { Slide(true); }
void DevSlidePanel::SlideOut() { Slide(false); }

void DevSlidePanel::SetInstant(bool shown) {
    in = shown;
    moving = false;
    if (auto* rect = gameObject()->rectTransform()) rect->anchoredPosition = shown ? inPosition : outPosition;
    gameObject()->SetActive(shown);
}

void DevSlidePanel::Slide(bool shown) {
    // A panel at rest in the wanted place is left alone.
    if (in == shown && !moving) return;
    auto* rect = gameObject()->rectTransform();
    in = shown;
    if (shown) gameObject()->SetActive(true);
    if (!rect) {
        SetInstant(shown);
        return;
    }
    // A slide that reverses one under way takes over from where it is.
    engine::Tweens::KillTarget(engine::ObjectHandle(rect));
    moving = true;
    engine::Handle<DevSlidePanel> self(this);
    // The object is switched off on completion, so it stays visible while sliding out; the handle
    // covers a panel destroyed before then.
    engine::UiTweens::AnchorPos(*rect, shown ? inPosition : outPosition, duration)
        .SetUpdate(true)
        .OnComplete([self, shown] {
            DevSlidePanel* panel = self.Get();
            if (!panel) return;
            panel->moving = false;
            if (!shown) panel->gameObject()->SetActive(false);
        });
}

#endif
