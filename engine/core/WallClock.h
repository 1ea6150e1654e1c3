#pragma once
// The wall clock: the calendar time of the device. Everything that asks for
// "now" as a date goes through WallClock::Current(), so tests and replays set
// the date instead of waiting for it.
#include "engine/core/DateTime.h"

namespace engine {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime UtcNow() = 0;  // kind Utc
    // Offset of local time from UTC at the given UTC instant (daylight saving
    // makes it depend on the date).
    virtual TimeSpan UtcOffsetAt(DateTime utc) = 0;
};

// The device clock and time zone.
class SystemWallClock final : public IWallClock {
public:
    DateTime UtcNow() override;
    TimeSpan UtcOffsetAt(DateTime utc) override;
};

// A clock that moves only when told; the time zone is a fixed offset.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(DateTime utcNow = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                             TimeSpan offset = {})
        : now(utcNow.WithKind(DateTimeKind::Utc)), offset(offset) {}
    DateTime UtcNow() override { return now; }
    TimeSpan UtcOffsetAt(DateTime) override { return offset; }

    void Set(DateTime utc) { now = utc.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { now = now + span; }
    void SetOffset(TimeSpan o) { offset = o; }

private:
    DateTime now;
    TimeSpan offset;
};

// A clock that starts at a given instant when the engine starts and runs on
// with the frames' real time (Time::realtimeSinceStartup), in the device's
// time zone. With fixed steps it advances 1/60 s a frame, so a run from a
// set date is the same every time.
class FrameWallClock final : public IWallClock {
public:
    explicit FrameWallClock(DateTime startUtc) : start(startUtc.WithKind(DateTimeKind::Utc)) {}
    DateTime UtcNow() override;
    TimeSpan UtcOffsetAt(DateTime utc) override { return zone.UtcOffsetAt(utc); }

private:
    DateTime start;
    SystemWallClock zone;
};

class WallClock {
public:
    static IWallClock& Current();
    // Null puts the system clock back. The caller keeps the clock alive.
    static void SetCurrent(IWallClock* clock);
    // The installed clock, or null while the system clock is in use.
    static IWallClock* Installed();
};

// Installs a clock for one scope (a test) and restores the previous one.
class ScopedWallClock {
public:
    explicit ScopedWallClock(IWallClock& clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    IWallClock* previous;
};

}  // namespace engine
