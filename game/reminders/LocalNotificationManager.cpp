/*
 * Turns the pause callback into local notifications: pausing schedules the daily reminders, and
 * resuming cancels whatever is pending. The waiting time comes from the player's record unless
 * `secondsLeft` replaces that lookup.
 */
#include "game/reminders/LocalNotificationManager.h"

#include <cmath>

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/LocalNotifications.h"

int64_t LocalNotificationManager::DailyCooldownSecondsLeft(engine::DateTime start, engine::DateTime utcNow) {
    // The minimum date marks a cooldown that was never started.
    if (start.IsMinValue()) return 0;
    const engine::DateTime end = start.Date().AddDays(1);
    const double seconds = (end - utcNow).TotalSeconds();
    // Rounded up so a reminder is not due before the cooldown ends. Started on 3 May and asked at
    // 23:59:30.5 that day, 29.5 seconds are left and 30 are returned.
    return seconds > 0 ? static_cast<int64_t>(std::ceil(seconds)) : 0;
}

void LocalNotificationManager::Awake() {
    // Registered on waking, so the channel exists before the first pause schedules into it.
    Notifications::Current().RegisterChannel(
        {CHANNEL_ID, "Dwellory Notification", "Notification for Dwellory", "Default"});
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (paused)
        ScheduleReminders();
    else
        CancelReminders();
}

void LocalNotificationManager::CancelReminders() { Notifications::Current().CancelAll(); }

bool LocalNotificationManager::DesktopMode() const {
    const Core* core = gameObject()->GetComponent<Core>();
    // Without a Core on the same object this is false, and reminders are scheduled.
    return core && core->desktopMode;
}

void LocalNotificationManager::ScheduleReminders() {
    if (DesktopMode()) return;
    Schedule(LocalNotificationID::DailyBonus, DailyBonusCooldown, "New bonus for today!",
             "Don't forget to claim your bonus today!", "Daily Bonus");
    Schedule(LocalNotificationID::DailySpin, DailySpinCooldown, "Daily Spin has arrived!",
             "Come back and get your free bonus!", "Daily Spin");
}

void LocalNotificationManager::Schedule(LocalNotificationID id, int cooldownId, const char* title, const char* text,
                                        const char* logName) {
    // Stays 0 when there is no record or its list is too short for this entry; the reminder is
    // then due at once.
    int64_t seconds = 0;
    if (secondsLeft) {
        seconds = secondsLeft(cooldownId);
    } else if (const PlayerData* record = SaveManager::playerData();
               record && record->cooldowns && cooldownId < static_cast<int>(record->cooldowns->size())) {
        seconds = DailyCooldownSecondsLeft((*record->cooldowns)[cooldownId], engine::WallClock::Current().UtcNow());
    }
    LocalNotification notification;
    notification.id = static_cast<int>(id);
    notification.title = title;
    notification.text = text;
    notification.smallIcon = "small_icon";
    notification.largeIcon = "large_icon";
    // The wait is a length of time, so it can be measured against the UTC clock and still be added
    // to Now().
    notification.fireTime = engine::DateTime::Now().AddSeconds(static_cast<double>(seconds));
    Notifications::Current().Schedule(notification, CHANNEL_ID);
    engine::Log::Info(std::string("[LocalNotificationManager] Notif ") + logName + " execute at " +
                      notification.fireTime.ToGeneralString());
}
