#pragma once
// Frame time. The engine's frame loop is the only writer; everything else
// reads. Scaled time stops while timeScale is 0, unscaled time never does.
#include <memory>

namespace engine {

// A source of monotonic seconds. The real one reads the steady clock; tests
// and --fixed-step runs use a manual one so every run is the same.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double NowSeconds() = 0;
};

class SteadyClock final : public IClock {
public:
    double NowSeconds() override;
};

class ManualClock final : public IClock {
public:
    double NowSeconds() override { return now; }
    void Advance(double seconds) { now += seconds; }
    double now = 0;
};

struct Time {
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;          // scaled, seconds
    static inline float unscaledDeltaTime = 0.0f;  // seconds
    static inline double time = 0.0;               // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline double realtimeSinceStartup = 0.0;
    static inline float fixedDeltaTime = 0.02f;
    static inline int frameCount = 0;
    static inline int targetFrameRate = 60;
    // Frames may not report more than this, so a long stall (a debugger, a
    // suspended app) does not fast-forward every timer at once.
    static inline float maximumDeltaTime = 1.0f / 3.0f;

    static void Reset();
};

}  // namespace engine
