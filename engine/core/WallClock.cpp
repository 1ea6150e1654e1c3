/*
 * Reads UTC time and zone offset from the device, and keeps the one pointer that decides which
 * clock Current returns. While that pointer is null, Current falls back to a static system clock.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
IWallClock* installed = nullptr;
}  // namespace

DateTime SystemWallClock::UtcNow() {
    using namespace std::chrono;
    // A tick is 100 ns, so 1 s since the epoch gives 10,000,000 ticks.
    int64_t sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime::FromTicks(UnixEpochTicks + sinceEpoch, DateTimeKind::Utc);
}

TimeSpan SystemWallClock::UtcOffsetAt(DateTime utc) {
    int64_t seconds = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    return TimeSpan::FromTicks(int64_t(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime FrameWallClock::UtcNow() {
    const auto elapsed = static_cast<int64_t>(Time::realtimeSinceStartup * double(TimeSpan::TicksPerSecond));
    // Comparing with the room left stops the clock at MaxTicks instead of adding past it.
    const int64_t room = DateTime::MaxTicks - start.Ticks();
    return start.AddTicks(elapsed < room ? elapsed : room);
}

IWallClock& WallClock::Current() {
    static SystemWallClock system;
    return installed ? *installed : system;
}

void WallClock::SetCurrent(IWallClock* clock) { installed = clock; }
IWallClock* WallClock::Installed() { return installed; }

ScopedWallClock::ScopedWallClock(IWallClock& clock) : previous(installed) { installed = &clock; }
// Nested scopes must end in reverse order, or an older pointer is put back.
ScopedWallClock::~ScopedWallClock() { installed = previous; }

}  // namespace engine
