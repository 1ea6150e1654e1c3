// The house's hot paths: the bar and badge refresh that runs on every coin
// change, and building the living room from its layout when the scene starts.
#include <benchmark/benchmark.h>

#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "decor/room/DecorItemsController.h"
#include "decor/room/DecorLayout.h"
#include "decor/room/DecorSpriteMap.h"
#include "decor/shop/DecorBar.h"
#include "decor/shop/DecorWallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Sets up a house with a given number of purchases in room 0. The save manager and requirement
// keys are shared by the whole process, so they are reset first; otherwise one benchmark's
// purchases would carry over into the next.
struct House {
    DecorManager manager;
    House(int bought) {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::Init(std::make_unique<PlayerData>());
        RequirementKeys::Clear();
        manager.Init();
        // Set before the purchases below, so a save requested through this hook does nothing and
        // no disk work enters the figures.
        manager.hooks.requestSave = [] {};
        RegisterDecorRequirements(manager);
        // Variants cycle through 0, 1 and 2, so four purchases get 0, 1, 2 and 0. With 0 the house
        // stays empty.
        for (int category = 0; category < bought; ++category) manager.Build(0, category, category % 3);
    }
};

void BM_CheckCanBuyDecor(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)));
    DecorWallet wallet;
    // A fixed balance keeps the result the same in each round.
    wallet.value = [] { return 5000.0; };
    for (auto _ : state) benchmark::DoNotOptimize(ComputeDecorBar(house.manager, 0, wallet));
}
// A new house, one tier in, and the full living room.
BENCHMARK(BM_CheckCanBuyDecor)->Arg(0)->Arg(3)->Arg(19);

void BM_LivingRoomColdStart(benchmark::State& state) {
    House house(19);
    engine::Engine eng(nullptr, engine::Engine::Options{true});
    // An empty scene is loaded and one frame run before the timing starts, so that work isn't part
    // of the first round.
    eng.Scenes().Register(0, "Room", [] {});
    eng.Scenes().LoadScene(0);
    eng.RunFrame();
    for (auto _ : state) {
        // Layout and sprite map are loaded anew in each round, so their loading counts as part of
        // the cold start.
        DecorLayout layout = DecorLayout::Load(0, DecorManager::GetTotalDecorCount(0));
        DecorSpriteMap sprites = DecorSpriteMap::Load(0);
        engine::GameObject* root = engine::GameObject::Create("Decor Items");
        auto* items = root->AddComponent<DecorItemsController>();
        items->layout = &layout;
        items->sprites = &sprites;
        items->decorManager = &house.manager;
        items->LoadDecorItemsPosition(0);
        items->RenderDecorItemsWithData(house.manager.GetVariants());
        // Removing the room isn't timed. The component holds plain pointers to this round's layout
        // and sprites, so the object is destroyed and a frame run before they go out of scope.
        state.PauseTiming();
        engine::GameObject::Destroy(root);
        eng.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LivingRoomColdStart);

}  // namespace
