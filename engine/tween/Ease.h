#pragma once
// Easing curves: each maps linear progress t in [0, 1] to eased progress, with
// f(0) = 0 and f(1) = 1. Back and Elastic overshoot in between, so values
// tweened with them may leave the range of start and end for a moment.
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kLastEase = Ease::InOutBounce;

float Evaluate(Ease ease, float t);

// Evaluate, but exactly 0 at or below t = 0 and exactly 1 at or above t = 1,
// so a finished tween lands on its end value bit for bit.
float EvaluateClamped(Ease ease, float t);

}  // namespace engine
