#pragma once
// A countdown or count-up held on a slider: the slider's value, minimum and
// maximum are the timer's. It reports when the value arrives at either end,
// and holds while paused, while a dialogue line shows or while the loading
// curtain covers the scene.
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/ui/Slider.h"

namespace Quillmoth::UI {

class GameTimerController : public engine::ComponentOf<GameTimerController> {
public:
    static constexpr const char* kTypeName = "GameTimerController";

    float timeScale = 1;
    bool isPaused = true;
    engine::EventChannel<> TimerFullEvent{"GameTimerController"};
    engine::EventChannel<> TimerEmptyEvent{"GameTimerController"};
    engine::Handle<engine::Slider> slider;
    float ratio = 1;

    void StartTimer() { isPaused = false; }
    void StopTimer() { isPaused = true; }
    void SetTimeScale(float value) { timeScale = value; }
    void setRatio(float value) { ratio = value; }
    void AddTime(float deltaTime);

    float getValue() const;
    float getNormalizedValue() const;
    float getMinValue() const;
    float getMaxValue() const;
    void setValue(float value);
    void setMinValue(float value);
    void setMaxValue(float value);
    bool IsTimerFull() const;
    bool IsTimerEmpty() const;
    void CheckForEvent();

    // Whether play holds the timer this frame (a dialogue line, the curtain).
    static bool PlayHeld();

    void Update() override;

    GameTimerController() = default;
    GameTimerController(const GameTimerController& o)
        : ComponentOf<GameTimerController>(o), timeScale(o.timeScale), isPaused(o.isPaused), ratio(o.ratio) {}
};

}  // namespace Quillmoth::UI
