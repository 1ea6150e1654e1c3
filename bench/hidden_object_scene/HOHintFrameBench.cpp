// A round's frame while a hint runs: binoculars circling five objects, or
// the magnet finding them by itself and gathering the coins, over the room's
// objects and 240 more sprites (about 300), with the headless software
// renderer. Each frame is timed on its own (median and 99th percentile).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/AmuletsManager.h"
#include "economy/LevelingManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "flow/scene/GameScenes.h"
#include "flow/scene/LoadingController.h"
#include "flow/start/Core.h"
#include "flow/start/Templates.h"
#include "game/start/GameManagers.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectScene.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

// One round for both benchmarks: start-up runs once a process.
struct Round {
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::SdlBackend> backend;
    Core* core = nullptr;
    HOSystem* system = nullptr;
    std::string error;
};

Round& SharedRound() {
    static Round round = [] {
        Round r;
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!std::getenv("DWELLORY_RESOURCES")) engine::Resources::SetRoot(DWELLORY_BENCH_RESOURCES);
        engine::Log::SetEcho(false);
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "dwellory_ho_hint_bench";
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Application::Current().dataPath = data.string();
        engine::Preferences::SetDataFolder(data.string());
        r.eng = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
        r.backend = std::make_unique<engine::SdlBackend>();
        if (!r.backend->Open({.headless = true})) {
            r.error = "no headless renderer";
            return r;
        }
        RegisterGameManagers();
        RegisterStartTemplates();
        RegisterDialogTemplates();
        RegisterHiddenObjectTemplates();
        SceneBuilders scenes;
        scenes.hiddenObjectScene = BuildHiddenObjectScene;
        RegisterGameScenes(scenes);
        r.core = Singleton<Core>::Instance();
        if (!r.core) {
            r.error = "no start-up";
            return r;
        }
        // Level 8 is a Classic round with five customers.
        SaveManager::playerData()->currentLevelPlayed = 8;
        SaveManager::playerData()->HOPlayedCount = 8;
        LevelingManager::PlayNextLevel();
        HiddenObjectSceneController* controller = nullptr;
        for (int i = 0; i < 900; ++i) {
            if (LoadingController* l = r.core->loadingController.Get()) l->mouseClicked = true;
            r.eng->RunFrame();
            controller = HiddenObjectSceneController::Current();
            if (controller && !r.core->isLoadingScene && HOCustomer::totalActiveCustomers >= 5) break;
        }
        r.system = controller ? controller->hoSystem.Get() : nullptr;
        if (!r.system) {
            r.error = "the round did not start";
            return r;
        }
        for (int i = 0; i < 90; ++i) r.eng->RunFrame();  // customers settle in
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
    engine::Engine& eng = *round.eng;
    engine::SdlBackend& backend = *round.backend;
    Core* core = round.core;
    HOSystem* system = round.system;
    core->amuletsManager->AddAmuletCount(AmuletID(amulet), 1000);
    std::vector<double> ms;
    int hints = 0;
    for (auto _ : state) {
        if (system->totalHintShowing == 0 && !system->calledUseHint) {
            state.PauseTiming();
            hints += system->UseHint(amulet) ? 1 : 0;
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        eng.RunFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["draw_items"] = double(backend.LastDrawList().size());
        state.counters["hints"] = hints;
    }
}

}  // namespace

// 300 frames: five seconds of play, the length of a magnet's show.
BENCHMARK_CAPTURE(HintFrame, binoculars, 1)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HintFrame, magnet, 2)->Iterations(300)->Unit(benchmark::kMillisecond);
