#pragma once
// Owns the running tweens and updates them once a frame, in the order they
// were made. Tweens made while the manager updates (from callbacks) start on
// the next update. Killed tweens are freed at the end of an update, never
// while a callback of any tween may still be running.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween and gives it the default ease (sequences keep Linear).
    Tween& Add(std::unique_ptr<Tween> tween);
    template <class T>
    T& Make(std::unique_ptr<T> tween) {
        T& ref = *tween;
        Add(std::move(tween));
        return ref;
    }

    void Update(float deltaTime, float unscaledDeltaTime);

    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(ObjectHandle target, bool complete = false);
    int Complete(const TweenId& id);
    int KillAll(bool complete = false);
    // Spares tweens whose id is listed, and tweens whose target's handle is.
    int KillAllExcept(const std::vector<TweenId>& idsOrTargets);
    bool IsTweening(const TweenId& idOrTarget) const;
    int ActiveCount() const;
    // Drops every tween without a callback (tests, shutdown). While an update
    // runs, the tweens are ended quietly and freed when it finishes.
    void Clear();

    Ease DefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }

    // The source of the random numbers in [0, 1) that shakes draw from.
    float Random01();
    void SetRandomSeed(uint32_t seed) { random.seed(seed); randomSource = nullptr; }
    void SetRandomSource(std::function<float()> source) { randomSource = std::move(source); }

private:
    friend class Tween;
    friend class Sequence;

    void NoteDeath() { dead = true; }
    std::unique_ptr<Tween> Detach(Tween& tween);
    // Calls act on every live top-level tween that matches; returns the count.
    template <class Match, class Act>
    int ForEachMatching(Match match, Act act);
    void Sweep();

    std::vector<std::unique_ptr<Tween>> tweens;
    int busy = 0;  // > 0 while tweens are being walked
    bool dead = false;
    Ease defaultEase = Ease::OutQuad;
    std::mt19937 random{0x7eed};
    std::function<float()> randomSource;
};

}  // namespace engine
