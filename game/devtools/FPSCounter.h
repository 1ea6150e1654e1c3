#pragma once
// The frame counter of development builds: the average frame rate (scaled by
// the game's time scale) over each half second, shown with two decimals.
#include "engine/core/Component.h"

#ifdef DWELLORY_DEVELOPMENT

#include "engine/ui/Text.h"

class FPSCounter : public engine::ComponentOf<FPSCounter> {
public:
    static constexpr const char* kTypeName = "FPSCounter";

    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Handle<engine::Text> fpsText;

    void Start() override;
    void Update() override;
    // One frame of `frameTime` real seconds at `timeScale`.
    void Tick(float frameTime, float timeScale);
};

#endif
