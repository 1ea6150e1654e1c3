#pragma once
// The cooldown timers. Only the moment a cooldown started is kept, in
// PlayerData::cooldowns (one entry per CooldownID; "never" = not started);
// the time left is worked out whenever it is asked, so timers survive
// restarts and need no per-frame work. All times are UTC.
//
// A component on the central object, but nothing here needs a scene: tests
// construct it bare, with their own clock and save hook.
#include <functional>
#include <string>

#include "economy/CooldownClock.h"
#include "economy/CooldownID.h"
#include "engine/core/Component.h"

class CooldownManager : public engine::ComponentOf<CooldownManager> {
public:
    static constexpr const char* kTypeName = "CooldownManager";
    static constexpr int TOTAL_COOLDOWN_IDS = int(kCooldownIDNames.size());

    CooldownClock clock;
    // Requests the debounced save; SaveManager::SaveGame(true, false, false)
    // unless replaced.
    std::function<void()> requestSave;

    CooldownManager();

    static CooldownType GetCooldownType(CooldownID id);

    void StartCooldown(CooldownID id);
    // Seconds left, whole; 0 when not running; -1 for a game-clock cooldown
    // asked before the game clock is available, unless forced.
    double GetCooldown(CooldownID id, bool force) const;
    bool IsOnCooldown(CooldownID id, bool force) const { return GetCooldown(id, force) > 0; }
    void EndCooldown(CooldownID id);
    // Seconds; a negative length (or none) never runs.
    float GetTotalCooldown(CooldownID id) const;
    std::string GetCooldownString(CooldownID id, bool force) const;
    // "1d:2h", "1h:2m", "1m:5s", "9s" (and "-1s" for -1).
    static std::string GetCooldownTextFromTimeLeft(double timeLeft);

    engine::DateTime GetStartTime(CooldownID id) const;
    void SetCooldownStartTime(CooldownID id, engine::DateTime time);

private:
    void Store(CooldownID id, engine::DateTime time);
};
