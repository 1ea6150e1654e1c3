/*
 * The value itself is private, so writes from outside go through SetValue or SetNormalizedValue,
 * which clamp it and refresh the visuals. The range, direction and rects are plain fields:
 * changing one redraws nothing until the next SetValue or Start.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along
// the slider; shown by a fill rect and a handle.
#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public ComponentOf<Slider, Selectable>, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static constexpr const char* kTypeName = "Slider";
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    EventChannel<float> onValueChanged{"Slider"};

    float value() const { return current; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    // Maps the fraction linearly and leaves clamping to SetValue: 0.25 on a range of 10 to 20
    // gives 12.5.
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(PointerEventData&) override;
    void OnDrag(PointerEventData&) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    // Draws the initial or copied value, which no SetValue call has shown yet.
    void Start() override { UpdateVisuals(); }

    Slider() = default;
    // The fill, handle and event subscribers are not copied, so a copy has to be given its own.
    Slider(const Slider& o)
        : ComponentOf<Slider, Selectable>(o), direction(o.direction), minValue(o.minValue), maxValue(o.maxValue),
          wholeNumbers(o.wholeNumbers), current(o.current) {}

private:
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();
    float current = 0;
};

}  // namespace engine
