#pragma once
// The rules of the level's fill gauges (the hint gauge): what it counts,
// how full it is and whether it just became full or empty. The component
// that draws it is HintRefillManager in ../scene.
namespace match_three {

enum class HintRefillType { M3NormalChip = 0, M3Bomb = 1 };
// Kept with the gauge's kinds; no gauge of this game fills toward them.
enum class HintRefillTarget { Hammer = 75, ColorBomb = 7 };

class FillGauge {
public:
    enum class Event { None, Full, Empty };

    HintRefillType type = HintRefillType::M3NormalChip;

    int MaxValue() const { return maxValue; }
    void SetMaxValue(int value) { maxValue = value; }
    float Fill() const { return fill; }

    // Only for the gauge's own kind; an event only when the fill moved.
    Event AddValue(HintRefillType kind, float value);
    // Always reports where it stands (SetValue(0) on an empty gauge is Empty).
    Event SetValue(float value);
    float GetValue() const { return fill * static_cast<float>(maxValue); }
    // value / MaxValue in 0..1. A gauge without room (MaxValue 0 or less)
    // is full from any positive value instead of dividing by zero.
    float GetNormalizedValue(float value) const;
    bool IsFull() const { return fill >= 1.0f; }
    bool IsEmpty() const { return fill <= 0.0f; }
    Event CheckForEvent() const;

private:
    int maxValue = 1;
    float fill = 0;
};

}  // namespace match_three
