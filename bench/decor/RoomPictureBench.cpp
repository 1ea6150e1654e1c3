// A room picture at 1024 x 600: the frame painted by the headless software
// renderer, read back and encoded as JPG, as the room-picture button does
// before the gallery gets the bytes. The showcase stands in for a room (a
// full screen of sprites and texts); the encoder's cost follows the pixel
// count more than the content.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/showcase/Showcase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Presentation.h"

namespace {

void RoomPicture(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DWELLORY_RESOURCES")) engine::Resources::SetRoot(DWELLORY_BENCH_RESOURCES);
    engine::Log::SetEcho(false);
    engine::Engine eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    engine::SdlBackend backend;
    engine::BackendOptions options{.headless = true};
    options.video.windowWidth = 1024;
    options.video.windowHeight = 600;
    if (!backend.Open(options)) {
        state.SkipWithError("no headless renderer");
        return;
    }
    eng.Scenes().Register(0, "Showcase", [] { engine::BuildShowcaseScene({300, 30}); });
    eng.Scenes().LoadScene(0);
    for (int i = 0; i < 30; ++i) eng.RunFrame();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dwellory_room_picture_bench.jpg";
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        if (!backend.SaveScreenshot(path.string())) {
            state.SkipWithError("read-back failed");
            break;
        }
        bytes = std::filesystem::file_size(path);
    }
    state.counters["jpg_kib"] = double(bytes) / 1024.0;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    backend.Close();
    engine::UninstallPresentation(eng);
    eng.Shutdown();
    engine::Tweens::Clear();
}

}  // namespace

BENCHMARK(RoomPicture)->Unit(benchmark::kMillisecond)->Iterations(40);
