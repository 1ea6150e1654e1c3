/*
 * Builds the stock tweens and hands them to one shared manager, which owns them; callers get a
 * reference for chaining settings. The manager is created on first use.
 */
#include "engine/tween/Tweens.h"

namespace engine {

TweenManager& Tweens::Manager() {
    static TweenManager manager;
    return manager;
}

Tween& Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                     float duration, int vibrato, float elasticity) {
    return Manager().Add(
        std::make_unique<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

Tween& Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                     Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    TweenManager& manager = Manager();
    // Asks the manager on each draw, so a seed or source set later still applies to draws not yet
    // made.
    auto random01 = [&manager] { return manager.Random01(); };
    return manager
        .Add(std::make_unique<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                          randomness, fadeOut, random01))
        .SetEase(Ease::Linear);
}

Tween& Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    std::vector<Vector3> waypoints, float duration) {
    return Manager().Add(
        std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), duration));
}

Sequence& Tweens::CreateSequence() { return Manager().Make(std::make_unique<Sequence>()); }

Tween& Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The callback is appended after the interval, which places it at `delay` seconds.
    return CreateSequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
}

}  // namespace engine
