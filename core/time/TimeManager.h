#pragma once
// The game clock: the current UTC time, advanced by one second per tick of
// game time, and the start of every new UTC day, while the game runs and when
// it comes back from the background. On a new day it does the login-day
// bookkeeping in the player record and raises OnDayChanged.
//
// Plain logic: the central object's component calls CheckLoginDay() at
// install, TickTime() once a second of game time and ApplicationActivated()
// on resume. "Now" comes from the wall clock.
//
// A new login day is any day other than that of the record's last play, so a
// cold start or a resume on a later day resets the daily flags at once, and a
// midnight passed while the tick rested is still noticed.
#include "engine/core/DateTime.h"
#include "engine/core/Events.h"

enum class ServerTimeStatus : int { NotAvailable = 0, Fetching = 1, Available = 2 };

class TimeManager {
public:
    // Starts at the current UTC time, not yet available.
    TimeManager();

    ServerTimeStatus serverStatus = ServerTimeStatus::NotAvailable;
    engine::DateTime serverTime;  // UTC
    bool willSetLoginInfo = false;
    bool willTryGetServerTimeV2 = false;

    engine::EventChannel<> OnDayChanged{"TimeManager.OnDayChanged"};
    engine::EventChannel<> ServerTimeUpdated{"TimeManager.ServerTimeUpdated"};

    bool isServerTimeAvailable() const { return serverStatus == ServerTimeStatus::Available; }

    // The clock runs on device time: takes the current UTC time and returns true.
    bool TryGetServerTime(bool forceStatus);
    void TickTime();
    void ApplicationActivated();
    void SetLoginInfo();
    void NextDay();
    // Whole days from firstDayPlayed to today, plus 1.
    int GetTotalDaysPlayed() const;
    void SetAccumulatedWhileOffline() {}
    // The login-day bookkeeping and OnDayChanged, when today is a new day.
    void CheckLoginDay();
    bool IsNewLoginDay() const;

private:
    engine::DateTime Now() const;
};
