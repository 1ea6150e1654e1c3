#pragma once
// The game's entry to tweening: a static facade over the one TweenManager
// that the frame loop updates. Every tween made here starts on the manager's
// next update, with the default ease (OutQuad unless changed) and scaled
// time; chain the Tween setters to change that.
//
//   Tweens::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f)
//       .SetEase(Ease::InQuad).SetUpdate(true).OnComplete([&] { Hide(); });
//
// Rotations: tween the Euler angle as a plain float. The value is never
// wrapped, so To(angle, angle - 360, 1) turns a full circle and endless
// Incremental loops keep turning.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/EffectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tweens {
public:
    static TweenManager& Manager();

    // From the getter's value when the tween starts to endValue (float, int,
    // Vector2, Vector3, Color).
    template <Tweenable T>
    static Tween& To(std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Manager().Add(std::make_unique<ToTween<T>>(std::move(getter), std::move(setter), endValue, duration));
    }

    static Tween& Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                        float duration, int vibrato = 10, float elasticity = 1.0f);
    // Shakes are Linear unless given another ease.
    static Tween& Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                        Vector3 strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween& Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints, float duration);

    static Sequence& CreateSequence();
    // Calls back after `delay` seconds, by default on unscaled time. The
    // callback is the sequence's own, so OnComplete stays free for the caller.
    static Tween& DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    static int Kill(const TweenId& id, bool complete = false) { return Manager().Kill(id, complete); }
    static int KillTarget(ObjectHandle target, bool complete = false) { return Manager().KillTarget(target, complete); }
    static int Complete(const TweenId& id) { return Manager().Complete(id); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static int KillAllExcept(const std::vector<TweenId>& idsOrTargets) { return Manager().KillAllExcept(idsOrTargets); }
    static bool IsTweening(const TweenId& idOrTarget) { return Manager().IsTweening(idOrTarget); }
    static int ActiveCount() { return Manager().ActiveCount(); }

    static void Update(float deltaTime, float unscaledDeltaTime) { Manager().Update(deltaTime, unscaledDeltaTime); }
    static void Clear() { Manager().Clear(); }

    static Ease DefaultEase() { return Manager().DefaultEase(); }
    static void SetDefaultEase(Ease ease) { Manager().SetDefaultEase(ease); }
    static void SetRandomSeed(uint32_t seed) { Manager().SetRandomSeed(seed); }
    static void SetRandomSource(std::function<float()> random01) { Manager().SetRandomSource(std::move(random01)); }
};

}  // namespace engine
