/*
 * Passes each gauge change through Apply, which brings the image, the button and the listeners in
 * line with the event the gauge returns.
 */
#include "match_three/scene/HintRefillManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace match_three {

void HintRefillManager::Awake() {
    if (!button.Get())
        if (auto* own = gameObject()->GetComponent<engine::Button>()) button = engine::Handle<engine::Button>(own);
}

void HintRefillManager::AddValue(HintRefillType kind, float value) {
    // The scene may change the public type at any time, so the gauge gets it before each add.
    gauge.type = type;
    Apply(gauge.AddValue(kind, value));
}

void HintRefillManager::SetValue(float value) { Apply(gauge.SetValue(value)); }

void HintRefillManager::CheckForEvent() { Apply(gauge.CheckForEvent()); }

void HintRefillManager::Apply(FillGauge::Event event) {
    if (engine::Image* image = fill.Get()) image->fillAmount = gauge.Fill();
    engine::Button* b = button.Get();
    switch (event) {
        case FillGauge::Event::Full:
            // Set before the event is raised, so a listener that empties the gauge has the last
            // word.
            if (b) b->interactable = true;
            TimerFullEvent.Raise();
            break;
        case FillGauge::Event::Empty:
            if (b) b->interactable = false;
            TimerEmptyEvent.Raise();
            break;
        case FillGauge::Event::None: break;
    }
}

}  // namespace match_three
