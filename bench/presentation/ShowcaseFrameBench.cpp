// Frame time of the showcase loaded with 500 world sprites and 50 texts, with
// the headless software renderer (everything drawn into a surface) and with
// the null renderer (scene walk and text layout, no drawing), and as a
// headless run draws by default (painted only when a screenshot asks, so a
// bot pays about the null renderer's price). Each frame is
// timed on its own, so the median and the 99th percentile are reported as
// counters next to Google Benchmark's mean.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/FrameTimes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/showcase/Showcase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Presentation.h"

namespace {

enum class Mode { Software, Null, Headless };

void ShowcaseFrame(benchmark::State& state, Mode mode) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DWELLORY_RESOURCES")) engine::Resources::SetRoot(DWELLORY_BENCH_RESOURCES);
    engine::Log::SetEcho(false);
    engine::Engine eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    engine::SdlBackend backend;
    if (!backend.Open({.headless = true, .nullRenderer = mode == Mode::Null, .paintEveryFrame = mode == Mode::Software})) {
        state.SkipWithError("no headless renderer");
        return;
    }
    eng.Scenes().Register(0, "Showcase", [] { engine::BuildShowcaseScene({500, 50}); });
    eng.Scenes().LoadScene(0);
    // Warm up: the scene loads, sprites and texts are made and cached.
    for (int i = 0; i < 30; ++i) eng.RunFrame();
    FrameTimes frames;
    for (auto _ : state) frames.Time([&] { eng.RunFrame(); });
    frames.Report(state, backend.LastDrawList().size());
    backend.Close();
    engine::UninstallPresentation(eng);
    eng.Shutdown();
    engine::Tweens::Clear();
}

void SoftwareRenderer(benchmark::State& state) { ShowcaseFrame(state, Mode::Software); }
void NullRenderer(benchmark::State& state) { ShowcaseFrame(state, Mode::Null); }
void HeadlessUnwatched(benchmark::State& state) { ShowcaseFrame(state, Mode::Headless); }

}  // namespace

BENCHMARK(SoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(NullRenderer)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(HeadlessUnwatched)->Unit(benchmark::kMillisecond)->Iterations(300);
