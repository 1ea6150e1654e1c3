#pragma once
// The arithmetic of the counters' stored values. Amounts arrive as doubles;
// the record keeps coins as a double and gems, energy and experience as
// 32-bit ints. Whole-number work is done in 64 bits, and an int field stops
// at its limits instead of wrapping around.
#include <cstdint>

struct CounterMath {
    static constexpr int32_t kIntMax = 2147483647;
    static constexpr int32_t kIntMin = -2147483647 - 1;

    // Toward zero, held inside the 64-bit range (NaN gives 0).
    static int64_t Truncate(double amount);
    static int32_t SaturateInt(int64_t value);
    static int32_t SaturateInt(double amount) { return SaturateInt(Truncate(amount)); }
    // value + the truncated amount, saturated.
    static int32_t AddToInt(int32_t value, double amount);
    // value - min(truncated amount, value), saturated (never below 0 for a
    // positive charge).
    static int32_t SubtractFromInt(int32_t value, double amount);
    // value + amount, or value unchanged when the sum is no longer finite.
    static double AddFinite(double value, double amount);
};
