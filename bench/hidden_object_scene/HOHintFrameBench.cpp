// A round's frame while a hint runs: binoculars circling five objects, or
// the magnet finding them by itself and gathering the coins, over the room's
// objects and 240 more sprites (about 300), with the headless software
// renderer. Each frame is timed on its own (median and 99th percentile).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HOBenchStart.h"
#include "bench/support/FrameTimes.h"
#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/AmuletsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "flow/start/Core.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"

namespace {

// One round for both benchmarks: start-up runs once a process.
struct Round {
    BenchGame game;
    HOSystem* system = nullptr;
    std::string error;
};

Round& SharedRound() {
    static Round round = [] {
        Round r;
        r.game = StartBenchGame("dwellory_ho_hint_bench");
        r.error = r.game.error;
        if (!r.error.empty()) return r;
        // Level 8 is a Classic round with five customers.
        SaveManager::playerData()->currentLevelPlayed = 8;
        SaveManager::playerData()->HOPlayedCount = 8;
        PlayLevelUntil(r.game, [] {
            return HiddenObjectSceneController::Current() && HOCustomer::totalActiveCustomers >= 5;
        });
        HiddenObjectSceneController* controller = HiddenObjectSceneController::Current();
        r.system = controller ? controller->hoSystem.Get() : nullptr;
        if (!r.system) {
            r.error = "the round did not start";
            return r;
        }
        for (int i = 0; i < 90; ++i) r.game.eng->RunFrame();  // customers settle in
        for (int i = 0; i < 240; ++i) {
            engine::GameObject* o = engine::GameObject::Create("Clutter", r.system->gameObject());
            o->transform()->localPosition = {float(i % 24) * 0.4f - 4.6f, float(i / 24) * 0.55f - 2.7f, 0};
            auto* sr = o->AddComponent<engine::SpriteRenderer>();
            sr->sprite = engine::Sprite(i % 2 ? "ho_coin" : "giftbox");
            sr->sortingOrder = i % 60;
            o->transform()->localScale = {0.35f, 0.35f, 1};
        }
        return r;
    }();
    return round;
}

void HintFrame(benchmark::State& state, int amulet) {
    Round& round = SharedRound();
    if (!round.error.empty()) {
        state.SkipWithError(round.error.c_str());
        return;
    }
    engine::Engine& eng = *round.game.eng;
    engine::SdlBackend& backend = *round.game.backend;
    Core* core = round.game.core;
    HOSystem* system = round.system;
    core->amuletsManager->AddAmuletCount(AmuletID(amulet), 1000);
    FrameTimes frames;
    int hints = 0;
    for (auto _ : state) {
        if (system->totalHintShowing == 0 && !system->calledUseHint) {
            state.PauseTiming();
            hints += system->UseHint(amulet) ? 1 : 0;
            state.ResumeTiming();
        }
        frames.Time([&] { eng.RunFrame(); });
    }
    frames.Report(state, backend.LastDrawList().size());
    state.counters["hints"] = hints;
}

}  // namespace

// 300 frames: five seconds of play, the length of a magnet's show.
BENCHMARK_CAPTURE(HintFrame, binoculars, 1)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintFrame, magnet, 2)->Iterations(300)->Unit(benchmark::kMillisecond);
