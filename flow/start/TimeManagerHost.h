#pragma once
// The component that runs the game clock on the central object: a tick every
// second of game time (so the clock rests while the time scale is 0) and the
// resume check when the game comes back from the background. The clock's
// logic is the plain TimeManager; Core.timeManager points at this one's.
#include "core/time/TimeManager.h"
#include "engine/core/Component.h"

class TimeManagerHost : public engine::ComponentOf<TimeManagerHost> {
public:
    static constexpr const char* kTypeName = "TimeManager";

    TimeManager clock;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};
