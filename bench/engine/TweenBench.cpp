#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Endless yoyo loops keep every tween running however many frames are timed.
void FloatTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    Tweens::Clear();
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * float(i % 100))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
    }
    Tweens::Update(kFrame, kFrame);
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    Tweens::Clear();
}
BENCHMARK(FloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Sequences of three tweens and two callbacks, looping, as a window or a
// coin animation would be built.
void Sequences(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<engine::Vector3> values(count);
    int calls = 0;
    Tweens::Clear();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Vector3* v = &values[i];
        auto get = [v] { return *v; };
        auto set = [v](engine::Vector3 x) { *v = x; };
        Tweens::CreateSequence()
            .Append(Tweens::To<engine::Vector3>(get, set, {1, 1, 1}, 0.2f))
            .AppendCallback([&calls] { ++calls; })
            .Append(Tweens::To<engine::Vector3>(get, set, {0, 2, 0}, 0.3f))
            .Join(Tweens::Punch(get, set, {0.1f, 0.1f, 0}, 0.3f, 0))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    Tweens::Update(kFrame, kFrame);
    for (auto _ : state) {
        Tweens::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    Tweens::Clear();
}
BENCHMARK(Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens: the churn of floating texts and icons.
void CreateAndFinish(benchmark::State& state) {
    float value = 0;
    Tweens::Clear();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            Tweens::To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.01f);
        }
        Tweens::Update(kFrame, kFrame);  // runs them to the end and frees them
    }
    state.SetItemsProcessed(state.iterations() * 100);
    Tweens::Clear();
}
BENCHMARK(CreateAndFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
