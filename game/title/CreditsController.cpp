/*
 * Pops a panel in and out by tweening its scale and the alpha of its canvas group side by side.
 * isShowing guards both directions: Show sets it at once, while Hide clears it only when the
 * closing tween completes, so a Show during those 0.2 seconds is ignored.
 */
#include "game/title/CreditsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace {
// Reads the scale from x alone and writes x and y together, so the panel stays in proportion. The
// tween is returned for the caller to add an ease or a completion.
engine::Tween& ScaleTo(engine::GameObject* panel, float scale, float seconds) {
    engine::Transform* t = panel->transform();
    return engine::Tweens::To<float>([t] { return t->localScale.x; }, [t](float s) { t->localScale = {s, s, 1}; },
                                     scale, seconds)
        .SetTarget(panel);
}

engine::CanvasGroup& GroupOf(engine::GameObject* panel) {
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    return group ? *group : *panel->AddComponent<engine::CanvasGroup>();
}
}  // namespace

void CreditsController::Show() {
    if (isShowing) return;
    engine::GameObject* panel = gameObject();
    panel->SetActive(true);
    panel->transform()->localScale = {0.7f, 0.7f, 1};
    engine::UiTweens::Fade(GroupOf(panel), 1, 0.3f);
    ScaleTo(panel, 1, 0.3f).SetEase(engine::Ease::OutBack);
    isShowing = true;
}

void CreditsController::Hide() {
    if (!isShowing) return;
    engine::GameObject* panel = gameObject();
    engine::UiTweens::Fade(GroupOf(panel), 0, 0.2f);
    // The tween may finish after the controller is gone, so the callback holds a handle and checks
    // it.
    engine::Handle<CreditsController> self(this);
    ScaleTo(panel, 1.5f, 0.2f).OnComplete([self] {
        CreditsController* credits = self.Get();
        if (!credits) return;
        credits->gameObject()->SetActive(false);
        // Closing grows the panel to 1.5, so the normal size is put back once it is hidden.
        credits->transform()->localScale = {1, 1, 1};
        credits->isShowing = false;
    });
}

void CreditsController::Update() {
    // Pointer ids above 0 are passed over. The return ends the loop at the first matching press,
    // so one frame calls Hide at most once.
    for (const engine::PointerEvent& e : engine::Input::pointerEvents)
        if (e.type == engine::PointerEvent::Type::Down && e.pointerId <= 0) {
            Hide();
            return;
        }
}
