// A tap on the play field: the topmost of many overlapping hit boxes under
// the finger, as a cluttered room stacks them.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "hidden_object/HOSystem.h"

namespace {

void BM_TapHitTest(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* field = engine::GameObject::Create("HO Items Container");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine::GameObject::Create("Item", field);
        o->layer = HOSystem::kObjectLayer;
        // Spread over a quarter of the room, so a tap in the middle meets most of them.
        o->transform()->localPosition = {float(i % 10) * 0.08f - 0.4f, float(i / 10 % 10) * 0.06f - 0.3f, 0};
        o->AddComponent<engine::SpriteRenderer>()->sortingOrder = i;
        o->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.0f};
    }
    eng.RunFrame();
    int hits = 0;
    for (auto _ : state) {
        engine::BoxCollider2D* top = engine::Physics2D::OverlapPoint({0.05f, 0.02f}, 1u << HOSystem::kObjectLayer);
        hits += top != nullptr;
        benchmark::DoNotOptimize(top);
    }
    state.counters["hit"] = hits > 0 ? 1 : 0;
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_TapHitTest)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);
