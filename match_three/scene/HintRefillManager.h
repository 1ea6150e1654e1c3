#pragma once
// A fill gauge of the level: an image whose fill shows the gauge and a
// button that can be pressed only while it is full. The scene decides what
// fills it and what its full and empty events do (the hint bulb: pieces
// cleared fill it, a press shows the hint and empties it).
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "match_three/kit/FillGauge.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace match_three {

class HintRefillManager : public engine::ComponentOf<HintRefillManager> {
public:
    static constexpr const char* kTypeName = "HintRefillManager";
    using HintRefillType = match_three::HintRefillType;

    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Button> button;  // its own object's when not set
    HintRefillType type = HintRefillType::M3NormalChip;
    engine::EventChannel<> TimerFullEvent{"HintRefillManager.TimerFullEvent"};
    engine::EventChannel<> TimerEmptyEvent{"HintRefillManager.TimerEmptyEvent"};

    int MaxValue() const { return gauge.MaxValue(); }
    void SetMaxValue(int value) { gauge.SetMaxValue(value); }

    void AddValue(HintRefillType kind, float value);
    void SetValue(float value);
    float GetValue() const { return gauge.GetValue(); }
    float GetNormalizedValue(float value) const { return gauge.GetNormalizedValue(value); }
    bool IsFull() const { return gauge.IsFull(); }
    bool IsEmpty() const { return gauge.IsEmpty(); }
    void CheckForEvent();

    void Awake() override;

private:
    void Apply(FillGauge::Event event);
    FillGauge gauge;
};

}  // namespace match_three
