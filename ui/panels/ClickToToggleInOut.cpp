/*
 * Turns each press on its object into a TweenIn or TweenOut of the PanelController beside it,
 * alternating through isOutside. The press subscription lasts from OnEnable to OnDisable.
 */
#include "ui/panels/ClickToToggleInOut.h"

#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"

void ClickToToggleInOut::Start() { pc = gameObject()->GetComponent<PanelController>(); }

void ClickToToggleInOut::OnEnable() {
    if (auto* press = gameObject()->GetComponent<engine::PressGesture>())
        pressToken = press->pressed.Subscribe([this](engine::Vector2) { OnPressed(); });
}

void ClickToToggleInOut::OnDisable() {
    if (auto* press = gameObject()->GetComponent<engine::PressGesture>(); press && pressToken)
        press->pressed.Unsubscribe(pressToken);
    // Zero marks that nothing is subscribed, so a second disable skips the unsubscribe.
    pressToken = 0;
}

void ClickToToggleInOut::OnPressed() {
    if (!pc) pc = gameObject()->GetComponent<PanelController>();
    if (PanelController* panel = pc.Get()) {
        if (isOutside) panel->TweenIn();
        else panel->TweenOut();
    }
    isOutside = !isOutside;
}
