// Frame cost of the object model: updating many objects, and message dispatch.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
class Drift : public engine::ComponentOf<Drift> {
public:
    static constexpr const char* kTypeName = "Drift";
    void Update() override { transform()->localPosition.x += engine::Time::deltaTime; }
};

// Counts deliveries through a handler that captures this, registered in Awake so that adding the
// component is all the setup a benchmark needs.
class Listener : public engine::ComponentOf<Listener> {
public:
    static constexpr const char* kTypeName = "Listener";
    int received = 0;
    void Awake() override {
        RegisterMessage("OnWindowOpened", [this](const std::any&) { ++received; });
    }
};

std::unique_ptr<engine::Engine> MakeEngine() {
    return std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
}
}  // namespace

// The argument should be a multiple of 100, because the division drops any remainder: 1000 gives
// 10 roots with 100 items each, whereas 250 would build 200 items and still report 250 per frame.
// The roots carry no Drift and are left out of the count.
static void BM_UpdateObjects(benchmark::State& state) {
    auto eng = MakeEngine();
    const int count = static_cast<int>(state.range(0));
    // A realistic shape: a few roots with a hundred children each.
    for (int r = 0; r < count / 100; ++r) {
        auto* root = engine::GameObject::Create("Root");
        for (int i = 0; i < 100; ++i) engine::GameObject::Create("Item", root)->AddComponent<Drift>();
    }
    // One untimed frame first, so that work done only on the objects' first frame stays out of the
    // measurement.
    eng->RunFrame();
    for (auto _ : state) eng->RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdateObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_SendMessage(benchmark::State& state) {
    auto eng = MakeEngine();
    auto* window = engine::GameObject::Create("Window");
    // Four listeners on one object make each send a dispatch to several handlers, which ignore the
    // argument 42.
    for (int i = 0; i < 4; ++i) window->AddComponent<Listener>();
    for (auto _ : state) benchmark::DoNotOptimize(window->SendMessage("OnWindowOpened", 42));
}
BENCHMARK(BM_SendMessage);

// The target is not destroyed during the loop, so this times resolving a live handle.
static void BM_HandleResolve(benchmark::State& state) {
    auto eng = MakeEngine();
    auto* o = engine::GameObject::Create("Target");
    engine::Handle<engine::GameObject> h(o);
    for (auto _ : state) benchmark::DoNotOptimize(h.Get());
}
BENCHMARK(BM_HandleResolve);
