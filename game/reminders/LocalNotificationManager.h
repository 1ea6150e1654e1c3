#pragma once
// Reminds the player of the daily bonus and the daily spin while the game is
// in the background: going to the background schedules one notification for
// each, due when its cooldown ends; coming back cancels them all. A
// component on the central object (it must live as long as the game runs).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

enum class LocalNotificationID : int { DailySpin = 0, DailyBonus = 1 };

class LocalNotificationManager : public engine::ComponentOf<LocalNotificationManager> {
public:
    static constexpr const char* kTypeName = "LocalNotificationManager";
    static constexpr const char* CHANNEL_ID = "dwellory_notif_channel";
    // Entries of PlayerData::cooldowns (CooldownID values).
    static constexpr int DailyBonusCooldown = 6;
    static constexpr int DailySpinCooldown = 21;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // What the pause callbacks do; Core may call them directly.
    void ScheduleReminders();
    void CancelReminders();

    // Asks the player once for notification permission, a frame after it
    // starts, and ends when the answer is in (ReminderPermission.cpp).
    // Nothing starts it yet: the desktop needs no permission.
    engine::Routine RequestPermission();

    // Whole seconds left of a daily cooldown: until the start of the UTC day
    // after `start`; 0 once that moment has passed or when never started.
    static int64_t DailyCooldownSecondsLeft(engine::DateTime start, engine::DateTime utcNow);
    // The seconds left of a cooldown, read from the record with the wall
    // clock. Tests may replace it.
    std::function<int64_t(int cooldownId)> secondsLeft;

private:
    bool DesktopMode() const;
    void Schedule(LocalNotificationID id, int cooldownId, const char* title, const char* text, const char* logName);
};
