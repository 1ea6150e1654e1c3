#pragma once
// Shared bits of the tween tests: a clean manager per test and a float that
// counts its writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::Clear();
        engine::Tweens::SetDefaultEase(engine::Ease::OutQuad);
        engine::Tweens::SetRandomSeed(1);
    }
    void TearDown() override { engine::Tweens::Clear(); }

    // Runs frames of `dt` seconds on both clocks until `seconds` have passed.
    static void Run(float seconds, float dt = 0.1f) {
        const long frames = std::lround(std::ceil(seconds / dt - 1e-3f));
        for (long i = 0; i < frames; ++i) engine::Tweens::Update(dt, dt);
    }
};

struct Value {
    float value = 0;
    int writes = 0;
    std::function<float()> Get() { return [this] { return value; }; }
    std::function<void(float)> Set() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }
    engine::Tween& To(float end, float duration) {
        return engine::Tweens::To<float>(Get(), Set(), end, duration).SetEase(engine::Ease::Linear);
    }
};

// Something a tween can belong to.
struct Prop : engine::Object {
    float alpha = 1;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

}  // namespace tweentest
