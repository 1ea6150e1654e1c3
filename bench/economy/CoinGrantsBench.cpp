// A burst of coin grants: 1,000 animated grants in one frame on a whole
// start-up, as a reward window paying a long list would. Each grant moves
// the record, shows a floating text and flies its icons from the pool; the
// save is debounced. Reported per burst: the frame (grants and the frame
// that follows), icons in flight, the pool's size and the files written once
// everything has landed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "economy/CoinsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "flow/start/Core.h"
#include "flow/start/Templates.h"
#include "game/start/GameManagers.h"
#include "ui/dialogs/DialogTemplates.h"

namespace {

struct World {
    World() {
        engine::Log::SetEcho(false);
        folder = std::filesystem::temp_directory_path() / "dwellory-coin-grants-bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto app = std::make_shared<engine::RecordingApplication>();
        app->dataPath = folder.string();
        engine::Application::Set(app);
        engine::Preferences::SetDataFolder(folder);
        SaveManager::SetSaveFolder(folder);
        SetSaveDataAllowed(true);
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        eng->Scenes().Register(0, "InitScene", [] {});
        RegisterGameManagers();
        RegisterStartTemplates();
        RegisterDialogTemplates();
        core = Singleton<Core>::Instance();
        Frames(2);
    }
    // A pending save that a frame clears was written in that frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            const bool pending = SaveManager::HasPendingSave();
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
            if (pending && !SaveManager::HasPendingSave()) ++saves;
        }
    }

    std::filesystem::path folder;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    Core* core = nullptr;
    int saves = 0;
};

World& TheWorld() {
    static World* world = new World();
    return *world;
}

void BM_ThousandCoinGrantsInOneFrame(benchmark::State& state) {
    World& world = TheWorld();
    CoinsManager& coins = *world.core->coinsManager;
    double icons = 0, pool = 0, saves = 0, frames = 0;
    for (auto _ : state) {
        const int savesBefore = world.saves;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) coins.Add(10, true, {0, 0});
        world.Frames(1);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        icons += static_cast<double>(coins.tweenedImages.size());
        world.Frames(180);  // every icon lands, the box leaves, the save is written
        pool += coins.imagePool ? coins.imagePool->Size() : 0;
        saves += world.saves - savesBefore;
        ++frames;
    }
    state.counters["icons_in_flight"] = icons / frames;
    state.counters["icon_pool_size"] = pool / frames;
    state.counters["saves_written"] = saves / frames;
}
BENCHMARK(BM_ThousandCoinGrantsInOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
