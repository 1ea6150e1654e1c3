#include "flow/start/TimeManagerHost.h"

#include "engine/core/Routine.h"

namespace {
engine::Routine TickEverySecond(TimeManager* clock) {
    for (;;) {
        clock->TickTime();
        co_await engine::WaitForSeconds(1.0f);
    }
}
}  // namespace

// The host is added once the record is installed: a cold start on a new day
// counts at once. The first tick follows at once, then one every second of
// game time.
void TimeManagerHost::Awake() {
    clock.CheckLoginDay();
    StartRoutine(TickEverySecond(&clock));
}

void TimeManagerHost::OnApplicationPause(bool paused) {
    if (!paused) clock.ApplicationActivated();
}
