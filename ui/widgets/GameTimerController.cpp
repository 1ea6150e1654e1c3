/*
 * Advances a slider by scaled frame time and raises an event when it reaches an end. Update feeds
 * AddTime, which moves the slider and calls CheckForEvent; setValue takes the same check directly.
 */
#include "ui/widgets/GameTimerController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "ui/widgets/WidgetServices.h"

namespace Quillmoth::UI {

bool GameTimerController::PlayHeld() {
    return WidgetServices::IsDialogueShowing() || !WidgetServices::IsLoadingCurtainOpen();
}

void GameTimerController::Update() {
    if (isPaused || timeScale == 0 || PlayHeld()) return;
    // The signs of timeScale and ratio set the direction: a 0.02 s frame at scale -1 and ratio 2
    // adds -0.04, a countdown.
    AddTime(engine::Time::deltaTime * timeScale * ratio);
}

void GameTimerController::AddTime(float deltaTime) {
    engine::Slider* s = slider.Get();
    // A non-finite step would leave the slider at NaN, where it never ends.
    if (!s || !std::isfinite(deltaTime)) return;
    const float before = s->value();
    s->SetValue(before + deltaTime);
    // A slider resting at an end no longer changes, so its event is not raised again each frame.
    if (s->value() != before) CheckForEvent();
}

float GameTimerController::getValue() const { return slider ? slider->value() : 0; }
float GameTimerController::getNormalizedValue() const { return slider ? slider->normalizedValue() : 0; }
float GameTimerController::getMinValue() const { return slider ? slider->minValue : 0; }
float GameTimerController::getMaxValue() const { return slider ? slider->maxValue : 0; }

void GameTimerController::setValue(float value) {
    if (engine::Slider* s = slider.Get(); s && std::isfinite(value)) {
        // Unlike AddTime, this checks even when the value did not change, so setting the maximum
        // twice raises the full event twice.
        s->SetValue(value);
        CheckForEvent();
    }
}

void GameTimerController::setMinValue(float value) {
    if (slider) slider->minValue = value;
}

void GameTimerController::setMaxValue(float value) {
    if (slider) slider->maxValue = value;
}

bool GameTimerController::IsTimerFull() const { return slider && slider->value() == slider->maxValue; }
bool GameTimerController::IsTimerEmpty() const { return slider && slider->value() == slider->minValue; }

void GameTimerController::CheckForEvent() {
    // Full is tested first, so with equal minimum and maximum only the full event is raised.
    if (IsTimerFull()) TimerFullEvent.Raise();
    else if (IsTimerEmpty()) TimerEmptyEvent.Raise();
}

}  // namespace Quillmoth::UI
