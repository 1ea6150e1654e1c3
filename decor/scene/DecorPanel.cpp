/*
 * Turns show and hide requests into slides, with `shown` as the target so that a repeated request
 * starts no second slide, and passes clicks on to the scene.
 */
#include "decor/scene/DecorPanel.h"

#include "decor/scene/DecorSceneController.h"
#include "engine/core/GameObject.h"
#include "ui/panels/PanelController.h"

void DecorPanel::Show(bool in) {
    PanelController* panel = slide.Get();
    if (!panel) {
        gameObject()->SetActive(in);
        shown = in;
        return;
    }
    const bool active = gameObject()->activeSelf();
    if (in) {
        if (shown && active) return;
        shown = true;
        panel->TweenIn();
        return;
    }
    // Read before `shown` is overwritten: a panel already sliding out is left alone, while one
    // still sliding in is turned back.
    const bool goingOut = !shown && panel->isTweening;
    shown = false;
    // Out of sight already, or on its way there.
    if (!active || goingOut) return;
    panel->TweenOut();
}

bool DecorPanel::Sliding() const {
    const PanelController* panel = slide.Get();
    return panel && panel->isTweening;
}

void DecorPanel::OnButtonClick(const std::string& buttonName) {
    if (DecorSceneController* house = scene.Get()) house->OnButtonClicked(buttonName, slide.Get());
}
