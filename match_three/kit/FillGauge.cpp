/*
 * Keeps a gauge's fill as a share from 0 to 1 and reports when a change leaves it full or empty.
 */
#include "match_three/kit/FillGauge.h"

#include <algorithm>
#include <cmath>

namespace match_three {

float FillGauge::GetNormalizedValue(float value) const {
    // Infinity counts as full; NaN and minus infinity fail the comparison and count as empty.
    if (!std::isfinite(value)) return value > 0 ? 1.0f : 0.0f;
    if (maxValue <= 0) return value > 0 ? 1.0f : 0.0f;
    return std::clamp(value / static_cast<float>(maxValue), 0.0f, 1.0f);
}

FillGauge::Event FillGauge::AddValue(HintRefillType kind, float value) {
    if (kind != type) return Event::None;
    const float before = fill;
    // The amount is normalised without its sign, because the clamp to 0..1 would turn a negative
    // one into 0: with a maximum of 10, -3 takes 0.3 off.
    fill = std::clamp(fill + GetNormalizedValue(std::fabs(value)) * (value < 0 ? -1.0f : 1.0f), 0.0f, 1.0f);
    return fill != before ? CheckForEvent() : Event::None;
}

FillGauge::Event FillGauge::SetValue(float value) {
    fill = GetNormalizedValue(value);
    return CheckForEvent();
}

FillGauge::Event FillGauge::CheckForEvent() const {
    if (fill >= 1.0f) return Event::Full;
    if (fill <= 0.0f) return Event::Empty;
    return Event::None;
}

}  // namespace match_three
