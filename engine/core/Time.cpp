/*
 * Reads the steady clock as seconds and puts the frame time fields back to their start values;
 * maximumDeltaTime keeps its current value.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {

double SteadyClock::NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Time::Reset() {
    timeScale = 1.0f;
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = realtimeSinceStartup = 0.0;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
    targetFrameRate = 60;
}

}  // namespace engine
