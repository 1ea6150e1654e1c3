// The engine's start-up to the first presented frame of the showcase, in a
// window like the bare SDL program (use SDL_VIDEODRIVER=offscreen without a
// display). Prints nothing; time it from outside (startup_ratio.sh).
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/showcase/Showcase.h"

int main(int, char**) {
    if (!std::getenv("DWELLORY_RESOURCES")) engine::Resources::SetRoot(DWELLORY_BENCH_RESOURCES);
    engine::Log::SetEcho(false);
    engine::Engine eng;
    engine::SdlBackend backend;
    if (!backend.Open({.headless = false, .audio = false})) return 1;
    eng.Scenes().Register(0, "Showcase", [] { engine::BuildShowcaseScene(); });
    eng.Scenes().LoadScene(0);
    eng.RunFrame();  // the load applies at the end of this frame
    eng.RunFrame();  // the first frame that shows the showcase
    eng.Shutdown();
    backend.Close();
    return 0;
}
