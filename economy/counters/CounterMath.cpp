#include "economy/counters/CounterMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

int64_t CounterMath::Truncate(double amount) {
    if (std::isnan(amount)) return 0;
    // 2^63 is the first double past the range; anything at or above it stops
    // at the edge.
    constexpr double kEdge = 9223372036854775808.0;
    if (amount >= kEdge) return std::numeric_limits<int64_t>::max();
    if (amount <= -kEdge) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(amount));
}

int32_t CounterMath::SaturateInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, kIntMin, kIntMax));
}

int32_t CounterMath::AddToInt(int32_t value, double amount) {
    // Both sides fit in 33 bits after the clamp, so the sum cannot overflow.
    const int64_t gain = std::clamp<int64_t>(Truncate(amount), -(int64_t{1} << 32), int64_t{1} << 32);
    return SaturateInt(static_cast<int64_t>(value) + gain);
}

int32_t CounterMath::SubtractFromInt(int32_t value, double amount) {
    const int64_t charge = std::min<int64_t>(std::clamp<int64_t>(Truncate(amount), -(int64_t{1} << 32), int64_t{1} << 32), value);
    return SaturateInt(static_cast<int64_t>(value) - charge);
}

double CounterMath::AddFinite(double value, double amount) {
    const double sum = value + amount;
    return std::isfinite(sum) ? sum : value;
}
