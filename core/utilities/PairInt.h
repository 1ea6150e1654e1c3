#pragma once
// Two ints, e.g. a material and the amount a decor variant needs of it.
#include <cstdint>

struct PairInt {
    int32_t first = 0;
    int32_t second = 0;

    constexpr PairInt() = default;
    constexpr PairInt(int32_t first_, int32_t second_) : first(first_), second(second_) {}
    constexpr bool operator==(const PairInt&) const = default;
};
