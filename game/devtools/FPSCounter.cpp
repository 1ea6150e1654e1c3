#include "game/devtools/FPSCounter.h"

#ifdef DWELLORY_DEVELOPMENT

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void FPSCounter::Start() {
    fpsText = gameObject()->GetComponent<engine::Text>();
    if (!fpsText) {
        engine::Log::Warning("UtilityFramesPerSecond needs a Text component!");
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

// Real frame time, so the counter keeps refreshing (and shows 0.00) while
// the game is paused.
void FPSCounter::Update() { Tick(engine::Time::unscaledDeltaTime, engine::Time::timeScale); }

void FPSCounter::Tick(float frameTime, float timeScale) {
    // A frame that took no time has no rate.
    if (frameTime <= 0) return;
    timeleft -= frameTime;
    accum += timeScale / frameTime;
    ++frames;
    if (timeleft > 0) return;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(accum / static_cast<float>(frames)));
    if (fpsText) fpsText->SetText(shown);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

#endif
