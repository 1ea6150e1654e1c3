// Every hidden-object scene in turn: the first level's room (its own list)
// and HO1 to HO15 with packs A, B and C, 46 loads in one run, then HO1 A
// once more. After each load a frame is painted (the headless renderer only
// paints on request) and the line printed shows what stays in memory: the
// sprite images made, the sprite definitions, the painter's textures and the
// process's resident memory. Were the images of a scene left behind kept,
// the image count would climb from scene to scene instead of following what
// the current one draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "HOBenchStart.h"
#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "engine/art/SpriteProvider.h"
#include "flow/start/Settings.h"
#include "hidden_object/HOSystem.h"

namespace {

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Visit {
    std::string scene, pack;
    std::size_t images = 0, definitions = 0;
    double residentMiB = 0;
};

// The level count that makes the developer's scene test pick scene n with
// pack p (0 A, 1 B, 2 C): scene HO(level % 15 + 1), pack (level / 15) % 3.
int LevelFor(int scene, int pack) { return pack * 15 + scene - 1; }

void BM_VisitEveryHOPack(benchmark::State& state) {
    static BenchGame game = StartBenchGame("dwellory_ho_tour_bench");
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const std::string shot = (std::filesystem::temp_directory_path() / "dwellory_ho_tour.png").string();
    auto& sprites = engine::SpriteProvider::Instance();
    auto visit = [&](int level, bool testScene) -> std::optional<Visit> {
        // The scene test picks scene and pack by the level; the mode test
        // makes every round Classic (ItemHunt rounds always play pack C).
        Settings::testHOScene = Settings::testHOMode = testScene;
        SaveManager::playerData()->currentLevelPlayed = level;
        SaveManager::playerData()->HOPlayedCount = std::max(1, level);
        const bool loaded = PlayLevelUntil(game, [] {
            const HOSystem* s = HOSystem::Current();
            return s && s->built;
        });
        if (!loaded) return std::nullopt;
        for (int i = 0; i < 30; ++i) game.eng->RunFrame();
        game.backend->SaveScreenshot(shot);  // paints, so the scene's images are made
        const HOSystem* s = HOSystem::Current();
        return Visit{s->currentSceneName, s->currentScenePack, sprites.MadeImages(), sprites.Names().size(),
                     ResidentMiB()};
    };
    std::vector<Visit> visits;
    for (auto _ : state) {
        visits.clear();
        std::vector<std::pair<int, bool>> tour{{0, false}};
        for (int pack = 0; pack < 3; ++pack)
            for (int scene = 1; scene <= 15; ++scene) tour.push_back({LevelFor(scene, pack), true});
        tour.push_back({LevelFor(1, 0), true});
        for (auto [level, testScene] : tour) {
            std::optional<Visit> v = visit(level, testScene);
            if (!v) {
                state.SkipWithError(("level " + std::to_string(level) + " did not load").c_str());
                return;
            }
            visits.push_back(*v);
        }
    }
    Settings::testHOScene = Settings::testHOMode = false;
    std::printf("%-8s %-4s %8s %12s %12s\n", "scene", "pack", "images", "definitions", "resident_MiB");
    std::size_t most = 0;
    for (const Visit& v : visits) {
        std::printf("%-8s %-4s %8zu %12zu %12.1f\n", v.scene.c_str(), v.pack.c_str(), v.images, v.definitions,
                    v.residentMiB);
        most = std::max(most, v.images);
    }
    if (visits.size() >= 2) {
        state.counters["images_first_HO1A"] = double(visits[1].images);
        state.counters["images_last_HO1A"] = double(visits.back().images);
        state.counters["images_most"] = double(most);
        state.counters["resident_MiB_first"] = visits.front().residentMiB;
        state.counters["resident_MiB_last"] = visits.back().residentMiB;
        state.counters["loads"] = double(visits.size());
    }
}

}  // namespace

BENCHMARK(BM_VisitEveryHOPack)->Iterations(1)->Unit(benchmark::kMillisecond);
