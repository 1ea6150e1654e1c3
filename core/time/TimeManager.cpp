#include "core/time/TimeManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/CoreStart.h"
#include "core/save/SaveManager.h"
#include "core/time/Statistics.h"
#include "engine/core/Log.h"

namespace {
// A save can carry any number; a counter at its ceiling stays there instead
// of wrapping at the next day change.
void CountOne(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}
}  // namespace

TimeManager::TimeManager() : serverTime(engine::DateTime::UtcNow()) {}

engine::DateTime TimeManager::Now() const {
    return isServerTimeAvailable() ? serverTime : engine::DateTime::UtcNow();
}

bool TimeManager::TryGetServerTime(bool) {
    serverTime = engine::DateTime::UtcNow();
    serverStatus = ServerTimeStatus::Available;
    return true;
}

void TimeManager::TickTime() {
    if (IsCoreReInitializing()) return;
    // The tick reads the device clock rather than adding a second, so time
    // spent paused (a time scale of 0 stops the tick) leaves no drift and a
    // midnight that passed meanwhile still counts.
    serverTime = engine::DateTime::UtcNow();
    CheckLoginDay();
    ServerTimeUpdated.Raise();
}

bool TimeManager::IsNewLoginDay() const {
    const PlayerData* r = SaveManager::playerData();
    if (!r) return false;
    return r->lastTimePlayed.IsMinValue() || engine::DateTime::UtcNow().Date() != r->lastTimePlayed.Date();
}

void TimeManager::CheckLoginDay() {
    if (!IsNewLoginDay()) return;
    SetLoginInfo();
    OnDayChanged.Raise();
}

void TimeManager::ApplicationActivated() {
    // The day is judged against the last play, not against the clock, which
    // held the time the game was paused.
    serverTime = engine::DateTime::UtcNow();
    CheckLoginDay();
    serverStatus = ServerTimeStatus::NotAvailable;
    TryGetServerTime(false);
    SetAccumulatedWhileOffline();
}

void TimeManager::SetLoginInfo() {
    PlayerData* r = SaveManager::playerData();
    if (!r) {
        engine::Log::Warning("[TimeManager] No player record; login day not counted");
        return;
    }
    const engine::DateTime now = Now();
    const engine::DateTime today = now.Date();
    // A record never played before starts its first day here: that day is
    // already the run's first (the new-game value), so it is not counted again.
    const bool firstLogin = r->lastTimePlayed.IsMinValue();
    int64_t daysPassed;
    if (firstLogin) {
        r->firstDayPlayed = today;
        daysPassed = 1;
    } else {
        daysPassed = (today - r->lastTimePlayed.Date()).Days();
    }
    r->lastTimePlayed = now;

    if (daysPassed >= 1) {
        if (firstLogin) {
            engine::Log::Info("[TimeManager] Reset Day ,now date (first login): " + now.ToGeneralString());
        } else if (daysPassed == 1) {
            engine::Log::Info("[TimeManager] Reset Day ,now date (daysPassed = 1): " + now.ToGeneralString());
            CountOne(r->consecutiveDailyLogin);
        } else {
            engine::Log::Info("[TimeManager] Reset Day ,now date (daysPassed > 1):" + now.ToGeneralString());
            r->consecutiveDailyLogin = 1;
        }
        if (r->limitAdsBonusCounter)
            for (int32_t& count : *r->limitAdsBonusCounter) count = 0;
        r->skipMinigameCount = 0;
        CountOne(r->totalActiveDaysPlayed);
        r->dailyBetaNoticeShowed = false;
        r->dailyAnnouncementShowed = false;
        r->dailyCountdownShowed = false;
        r->dailyBonusShowed = false;
        r->dailyBonusClaimed = false;
        r->spinWheelturned = false;
        Statistics::SendDailyStatistics();
    }
    SaveManager::SaveGame(true, false, false);
#ifdef DWELLORY_DEVELOPMENT
    engine::Log::Info("[TimeManager] Total Days Played: " + std::to_string(GetTotalDaysPlayed()));
#endif
}

void TimeManager::NextDay() {
    SetLoginInfo();
    OnDayChanged.Raise();
}

int TimeManager::GetTotalDaysPlayed() const {
    const PlayerData* r = SaveManager::playerData();
    if (!r) return 1;
    return int((Now().Date() - r->firstDayPlayed).Days()) + 1;
}
