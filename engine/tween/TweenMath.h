#pragma once
// The arithmetic a value tween needs from its value type: the difference of
// two values and a value moved by a fraction of a difference. Fractions may
// leave [0, 1] (overshooting eases, incremental loops).
#include <cmath>
#include <concepts>

#include "engine/core/Math.h"

namespace engine {

// Anything with +, - and * float (float, Vector2, Vector3).
template <class T>
struct TweenMath {
    static T Sub(T a, T b) { return a - b; }
    static T Add(T a, T b) { return a + b; }
    static T Offset(T from, T change, float amount) { return from + change * amount; }
};

// Ints step: the value is the start plus the rounded share of the change.
template <>
struct TweenMath<int> {
    static int Sub(int a, int b) { return a - b; }
    static int Add(int a, int b) { return a + b; }
    static int Offset(int from, int change, float amount) {
        return from + static_cast<int>(std::lround(static_cast<float>(change) * amount));
    }
};

template <>
struct TweenMath<Color> {
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Offset(Color from, Color change, float amount) {
        return {from.r + change.r * amount, from.g + change.g * amount, from.b + change.b * amount,
                from.a + change.a * amount};
    }
};

template <class T>
concept Tweenable = requires(T a, float f) {
    { TweenMath<T>::Sub(a, a) } -> std::same_as<T>;
    { TweenMath<T>::Add(a, a) } -> std::same_as<T>;
    { TweenMath<T>::Offset(a, a, f) } -> std::same_as<T>;
};

}  // namespace engine
