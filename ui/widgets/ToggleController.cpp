/*
 * Keeps the knob and labels in step with a toggle's value from Start until OnDestroy.
 */
#include "ui/widgets/ToggleController.h"

namespace Quillmoth::UI {

float KnobLeft(float ownWidth, float knobWidth, bool isOn) { return isOn ? ownWidth - knobWidth : 0; }

void ToggleController::Start() {
    if (!toggle) toggle = gameObject()->GetComponent<engine::Toggle>();
    engine::Toggle* t = toggle.Get();
    if (!t) return;
    // Sets the look from the current value, before any change event arrives.
    handleToggle(t->isOn());
    token = t->onValueChanged.Subscribe([this](bool isOn) { handleToggle(isOn); });
}

void ToggleController::OnDestroy() {
    // The subscribed lambda holds this, so it must be removed before the object goes away.
    if (engine::Toggle* t = toggle.Get(); t && token) t->onValueChanged.Unsubscribe(token);
    token = 0;
}

void ToggleController::handleToggle(bool isOn) {
    engine::RectTransform* own = gameObject()->rectTransform();
    if (engine::RectTransform* knob = yellowButton.Get(); knob && own) {
        // The knob is anchored at the switch's left edge; only its place
        // changes, never its size.
        const float left = KnobLeft(own->sizeDelta.x, knob->sizeDelta.x, isOn);
        knob->anchorMin.x = knob->anchorMax.x = 0;
        // anchoredPosition places the pivot, so the left edge is shifted by the pivot's share of
        // the width: a 100-wide switch with a 40-wide knob and pivot 0.5 gives 60 + 20 = 80 when
        // on.
        knob->anchoredPosition = {left + knob->sizeDelta.x * knob->pivot.x, knob->anchoredPosition.y};
    }
    if (engine::GameObject* on = onText.Get()) on->SetActive(isOn);
    if (engine::GameObject* off = offText.Get()) off->SetActive(!isOn);
}

}  // namespace Quillmoth::UI
