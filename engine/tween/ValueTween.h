#pragma once
// Tweens that drive one value through a getter and a setter. The getter is
// read once, when the tween starts (after its delay), so a tween appended to
// a sequence starts from wherever the earlier parts left the value.
#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Invoke.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMath.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter_, Setter setter_, float duration_)
        : getter(std::move(getter_)), setter(std::move(setter_)), duration(std::max(0.0f, duration_)) {}

    const T& StartValue() const { return start; }

protected:
    // The value at eased progress `eased` of loop number `increments` (for
    // incremental loops; 0 otherwise).
    virtual T ValueAt(float eased, int increments) const = 0;
    // After the start value was read.
    virtual void Prepare() {}

    float LoopDuration() const final { return duration; }

    bool Setup() final {
        if (TargetGone()) {
            EndQuietly();
            return false;
        }
        if (!Invoke("[Tween] getter", [this] { start = getter(); })) {
            EndQuietly();
            return false;
        }
        Prepare();
        return true;
    }

    void Render(int loop, float local) final {
        if (TargetGone()) {
            EndQuietly();
            return;
        }
        float linear = duration > 0 ? local / duration : 1.0f;
        if (IsYoyoBackwards(loop)) linear = 1 - linear;
        const int increments = loopType == LoopType::Incremental ? loop : 0;
        const T value = ValueAt(EvaluateClamped(ease, linear), increments);
        if (!Invoke("[Tween] setter", [&] { setter(value); })) EndQuietly();
    }

    T start{};

private:
    Getter getter;
    Setter setter;
    float duration;
};

// From the start value to an end value (or by an offset, SetRelative).
template <Tweenable T>
class ToTween final : public ValueTween<T> {
public:
    ToTween(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T endValue_, float duration)
        : ValueTween<T>(std::move(getter), std::move(setter), duration), endValue(endValue_) {}

protected:
    void Prepare() override {
        const T end = this->relative ? TweenMath<T>::Add(this->start, endValue) : endValue;
        change = TweenMath<T>::Sub(end, this->start);
    }
    T ValueAt(float eased, int increments) const override {
        return TweenMath<T>::Offset(this->start, change, static_cast<float>(increments) + eased);
    }

private:
    T endValue;
    T change{};
};

}  // namespace engine
