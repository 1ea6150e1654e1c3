/*
 * Checks when the daily bonus and daily spin reminders are due and what pausing and resuming do to
 * them. The cooldown arithmetic is tested on its own with fixed UTC times. The other tests write
 * cooldown starts into the save record, call OnApplicationPause by hand and read what the
 * recording notification service holds. Cooldowns are kept in UTC while fire times are local, so
 * the fixture sets a two-hour offset to make a mix-up visible.
 */
#include "ServicesFixture.h"

#include "game/reminders/LocalNotificationManager.h"
#include "flow/start/Core.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The cooldown ends at the UTC midnight after the start's date. With the clock at 21:00 on the
// 10th, a start on the 10th leaves 3 hours. A start on the 12th ends at midnight of the 13th,
// which is 3 + 24 + 24 = 51 hours away. An end already past gives 0, not a negative number.
TEST(DailyCooldown, RunsUntilTheNextUtcDayAfterItsStart) {
    const DateTime now(2026, 3, 10, 21, 0, 0, DateTimeKind::Utc);
    struct Case {
        DateTime start;
        int64_t seconds;
    };
    const Case table[] = {
        {DateTime::MinValue(), 0},                              // never started
        {DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind::Utc), 3 * 3600},  // claimed today
        {DateTime(2026, 3, 10, 20, 59, 59, DateTimeKind::Utc), 3 * 3600},  // start's time of day is ignored
        {DateTime(2026, 3, 9, 0, 0, 0, DateTimeKind::Utc), 0},   // claimed yesterday
        {DateTime(2026, 3, 12, 0, 0, 0, DateTimeKind::Utc), 51 * 3600},  // a start ahead of the clock
    };
    for (const auto& row : table)
        EXPECT_EQ(LocalNotificationManager::DailyCooldownSecondsLeft(row.start, now), row.seconds)
            << row.start.ToIsoString();
    // Half a second is left here. Cutting it down to 0 would report the bonus as claimable before
    // the day has changed.
    EXPECT_EQ(LocalNotificationManager::DailyCooldownSecondsLeft(DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind::Utc),
                                                                 DateTime(2026, 3, 10, 23, 59, 59, 500, DateTimeKind::Utc)),
              1)
        << "rounded up";
}

class RemindersTest : public ServicesWorld {
protected:
    RemindersTest() {
        // The fixture's clock stands at 21:00 UTC, so this makes local time 23:00, the value
        // LocalNow returns.
        wallClock.SetOffset(engine::TimeSpan::FromHours(2));
        // A pause reads the cooldowns from the save record, so one has to exist before any test
        // pauses the manager.
        InstallRecord();
        manager = engine::GameObject::Create("Reminders")->AddComponent<LocalNotificationManager>();
    }
    DateTime LocalNow() const { return DateTime(2026, 3, 10, 23, 0, 0, DateTimeKind::Local); }
    LocalNotificationManager* manager = nullptr;
};

TEST_F(RemindersTest, CreationRegistersTheChannel) {
    ASSERT_EQ(notifications->channels.size(), 1u);
    EXPECT_EQ(notifications->channels[0].id, "dwellory_notif_channel");
    EXPECT_EQ(notifications->channels[0].name, "Dwellory Notification");
    EXPECT_EQ(notifications->channels[0].description, "Notification for Dwellory");
}

TEST_F(RemindersTest, PauseSchedulesBothAtTheEndOfTheirCooldowns) {
    // Bonus claimed today, three hours before UTC midnight; spin never taken.
    (*SaveManager::playerData()->cooldowns)[LocalNotificationManager::DailyBonusCooldown] =
        DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind::Utc);
    engine::LogCapture capture;
    manager->OnApplicationPause(true);

    const auto* bonus = notifications->Find(1);
    const auto* spin = notifications->Find(0);
    ASSERT_TRUE(bonus && spin);
    // 23:00 local plus 10800 seconds is 02:00 on the 11th, the same moment as UTC midnight.
    EXPECT_EQ(bonus->notification.fireTime, LocalNow().AddSeconds(10800));
    EXPECT_EQ(bonus->notification.title, "New bonus for today!");
    EXPECT_EQ(bonus->notification.text, "Don't forget to claim your bonus today!");
    EXPECT_EQ(bonus->channelId, "dwellory_notif_channel");
    EXPECT_EQ(spin->notification.fireTime, LocalNow()) << "a claimable spin is due at once";
    EXPECT_EQ(spin->notification.title, "Daily Spin has arrived!");
    EXPECT_EQ(spin->notification.smallIcon, "small_icon");
    EXPECT_EQ(spin->notification.largeIcon, "large_icon");
    EXPECT_TRUE(capture.Contains("Notif Daily Bonus execute at 03/11/2026 02:00:00"));
    EXPECT_TRUE(capture.Contains("Notif Daily Spin execute at 03/10/2026 23:00:00"));
}

TEST_F(RemindersTest, ResumeCancelsEverything) {
    manager->OnApplicationPause(true);
    ASSERT_EQ(notifications->scheduled.size(), 2u);
    manager->OnApplicationPause(false);
    EXPECT_TRUE(notifications->scheduled.empty());
    // Two pauses in a row without a resume must still leave two entries, as each reminder keeps
    // its own fixed id, 0 for the spin and 1 for the bonus.
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(true);
    EXPECT_EQ(notifications->scheduled.size(), 2u) << "a second pause replaces, it does not add";
}

TEST_F(RemindersTest, DesktopModeSchedulesNothing) {
    auto* onCore = engine::GameObject::Create("Core");
    auto* core = onCore->AddComponent<Core>();
    core->desktopMode = true;
    // This manager sits on the same object as a Core in desktop mode. The one made by the
    // constructor is never paused here, so it cannot add entries of its own.
    auto* reminders = onCore->AddComponent<LocalNotificationManager>();
    reminders->OnApplicationPause(true);
    EXPECT_TRUE(notifications->scheduled.empty());
}

TEST_F(RemindersTest, ShortCooldownListReadsAsClaimable) {
    // A record may hold fewer cooldowns than the game asks for. The missing bonus entry then
    // counts as never started, which makes the reminder due now instead of reading past the end.
    SaveManager::playerData()->cooldowns->resize(3);
    manager->OnApplicationPause(true);
    ASSERT_NE(notifications->Find(1), nullptr);
    EXPECT_EQ(notifications->Find(1)->notification.fireTime, LocalNow());
}

}  // namespace
