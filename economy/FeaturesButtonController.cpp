/*
 * Decides once, in Start, whether the button's feature is locked, and if so greys the object and
 * puts a tooltip in place of its action. Deselecting or destroying the button takes that tooltip
 * down again.
 */
#include "economy/FeaturesButtonController.h"

#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/start/Core.h"
#include "ui/TooltipManager.h"

namespace {

const FeaturesManager* Gate() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->featuresManager.get() : nullptr;
}

void HideTooltip() {
    // OnDestroy also ends up here, so the quitting flag is tested before the tooltip manager is
    // looked up.
    if (Core::isQuitting) return;
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideTooltipImmediately();
}

}  // namespace

void FeaturesButtonController::Start() {
    const FeaturesManager* gate = Gate();
    // Without a Core or a gate the button keeps its colour and its own action.
    if (!gate || gate->IsUnlocked(id)) return;
    locked = true;
    Utilities::AddGrayscaleEffect(*gameObject());
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The template binds the button's own action first.
        button->onClick.Unsubscribe(1);
        // The handle turns a click that arrives after the component is gone into a no-op.
        button->onClick.Subscribe([self = engine::Handle<FeaturesButtonController>(this)] {
            if (FeaturesButtonController* controller = self.Get()) controller->OnClick();
        });
    }
}

void FeaturesButtonController::OnClick() {
    const FeaturesManager* gate = Gate();
    TooltipManager* tooltips = TooltipManager::Instance();
    if (!gate || !tooltips) return;
    const engine::Vector3 at = transform()->position();
    tooltips->ShowTooltip(gate->GetFeatureName(id), gate->GetLockedDescription(id), {at.x, at.y}, TooltipArrow::AUTO,
                          200, 0.5f, 4, TooltipTheme::White);
}

void FeaturesButtonController::OnDeselect() { HideTooltip(); }

void FeaturesButtonController::OnDestroy() { HideTooltip(); }
