/*
 * Checks when each cooldown ends, how the time left is written out, and how capped items are
 * counted and cleared. Starting a cooldown stores a start time in the player record, and later
 * questions compare that with the clock, so a test moves time by setting one variable. The caps
 * build on the cooldowns: a day change event makes the cap manager look at its timers and clear
 * the counts whose period is over.
 */
#include <cmath>
#include <limits>

#include "economy/CooldownManager.h"
#include "economy/LimitedItemManager.h"
#include "tests/economy/EconomyWorld.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// A clock the test moves by hand; the game clock can be switched off.
class CooldownTest : public EconomyWorld {
protected:
    // The device clock and the game clock both read now, so they never disagree. An empty game
    // time stands for a clock that is not up yet; the device clock keeps working then.
    void SetUp() override {
        EconomyWorld::SetUp();
        cooldowns.requestSave = CountSaves();
        cooldowns.clock.deviceUtcNow = [this] { return now; };
        cooldowns.clock.gameTime = [this]() -> std::optional<DateTime> {
            if (!gameClockAvailable) return std::nullopt;
            return now;
        };
    }
    CooldownManager cooldowns;
    DateTime now = Utc(2026, 3, 10, 12, 0, 0);
    bool gameClockAvailable = true;
};

TEST_F(CooldownTest, EveryTimerEndsWhereItsKindSays) {
    struct Case {
        const char* what;
        CooldownID id;
        DateTime started;
        DateTime asked;
        double left;
    };
    // Daily timers end at the next midnight, so a start at 23:59:30 leaves 30 s. Monthly ones end
    // at the start of the next month, not a month after the start: 31 January at 23:00 leaves 3600
    // s. The others run for a fixed length: a ticket started at 12:00 ends at 15:00. Parts of a
    // second round up, so 0.8 s of energy time is 1.
    const Case cases[] = {
        {"daily just before midnight", CooldownID::DailyBonus, Utc(2026, 3, 10, 23, 59, 30), Utc(2026, 3, 10, 23, 59, 30), 30},
        {"daily a minute later", CooldownID::DailyBonus, Utc(2026, 3, 10, 23, 59, 30), Utc(2026, 3, 11, 0, 0, 30), 0},
        {"daily spin has no length of its own", CooldownID::DailySpin, Utc(2026, 3, 10, 8), Utc(2026, 3, 10, 23), 3600},
        {"monthly from 31 January", CooldownID::MonthlyLimitedReset, Utc(2026, 1, 31, 18), Utc(2026, 1, 31, 23), 3600},
        {"monthly ends on the 1st", CooldownID::MonthlyLimitedReset, Utc(2026, 1, 31, 18), Utc(2026, 2, 1), 0},
        {"monthly in December ends in January", CooldownID::MonthlyLimitedReset, Utc(2026, 12, 15, 9),
         Utc(2026, 12, 31, 23, 59, 59), 1},
        {"monthly in December, new year", CooldownID::MonthlyLimitedReset, Utc(2026, 12, 15, 9), Utc(2027, 1, 1), 0},
        {"energy right away", CooldownID::Energy, Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 12), 180},
        {"energy rounds up", CooldownID::Energy, Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 12, 2, 59, 200), 1},
        {"energy over", CooldownID::Energy, Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 12, 3, 0), 0},
        {"ticket three hours", CooldownID::Ticket, Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 14), 3600},
        {"a negative length never runs", CooldownID::Chest1, Utc(2026, 3, 10, 12), Utc(2026, 3, 10, 12), 0},
    };
    for (const Case& c : cases) {
        // The clock must be set before the start, because StartCooldown stores the current time.
        // The cases share one manager, and a new start replaces the old one for the same id.
        now = c.started;
        cooldowns.StartCooldown(c.id);
        now = c.asked;
        EXPECT_EQ(cooldowns.GetCooldown(c.id, false), c.left) << c.what;
        EXPECT_EQ(cooldowns.IsOnCooldown(c.id, false), c.left > 0) << c.what;
    }
}

TEST_F(CooldownTest, DailyAndMonthlyKeepTheStartDateAndOthersTheFullTime) {
    // The time of day is cut off for daily and monthly timers, so 23:59:30 is stored as midnight
    // at the start of that day. Energy needs the full time because its length is counted from the
    // moment it started. Each start asks for its own save.
    now = Utc(2026, 3, 10, 23, 59, 30);
    cooldowns.StartCooldown(CooldownID::DailyLogin);
    cooldowns.StartCooldown(CooldownID::MonthlyLimitedReset);
    cooldowns.StartCooldown(CooldownID::Energy);
    EXPECT_EQ(cooldowns.GetStartTime(CooldownID::DailyLogin), Utc(2026, 3, 10));
    EXPECT_EQ(cooldowns.GetStartTime(CooldownID::MonthlyLimitedReset), Utc(2026, 3, 10));
    EXPECT_EQ(cooldowns.GetStartTime(CooldownID::Energy), now);
    EXPECT_EQ(saves, 3);
}

TEST_F(CooldownTest, NeverStartedOrEndedIsZeroForEveryTimer) {
    // Asked with force, so that a timer on the game clock could not answer -1 in place of the 0
    // for never started.
    for (int i = 0; i < CooldownManager::TOTAL_COOLDOWN_IDS; ++i)
        EXPECT_EQ(cooldowns.GetCooldown(CooldownID(i), true), 0) << i;
    cooldowns.StartCooldown(CooldownID::Ticket);
    cooldowns.StartCooldown(CooldownID::DailyBonus);
    cooldowns.EndCooldown(CooldownID::Ticket);
    cooldowns.EndCooldown(CooldownID::DailyBonus);
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::Ticket, true), 0);
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::DailyBonus, true), 0);
    // Ending a timer puts its start back to the minimum date, the same mark as never started, and
    // so needs no separate flag.
    EXPECT_TRUE(cooldowns.GetStartTime(CooldownID::Ticket).IsMinValue());
}

TEST_F(CooldownTest, AGameClockTimerAskedBeforeTheClockIsUpIsMinusOneUnlessForced) {
    // The timer is started while the clock is up and asked after it has gone. The answer -1 means
    // not known yet, which differs from 0 for over. IsOnCooldown gives false for both, so a caller
    // that must tell them apart has to read the number.
    cooldowns.StartCooldown(CooldownID::Energy);
    gameClockAvailable = false;
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::Energy, false), -1);
    EXPECT_FALSE(cooldowns.IsOnCooldown(CooldownID::Energy, false));
    EXPECT_EQ(cooldowns.GetCooldownString(CooldownID::Energy, false), "-1s");
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::Energy, true), 180) << "forced: the device clock";
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::DailyBonus, false), 0) << "daily timers need no game clock";
}

TEST_F(CooldownTest, AShortListFromAnOldFileIsReadAsNeverAndGrownOnStart) {
    // Three entries do not reach DailySpin. Reading past the end gives 0 and leaves the list
    // alone; starting the timer lengthens it to 22 entries before the time is stored.
    Record().cooldowns->resize(3);
    EXPECT_EQ(cooldowns.GetCooldown(CooldownID::DailySpin, true), 0);
    cooldowns.StartCooldown(CooldownID::DailySpin);
    EXPECT_EQ(Record().cooldowns->size(), 22u);
    EXPECT_GT(cooldowns.GetCooldown(CooldownID::DailySpin, true), 0);
}

TEST(CooldownText, EachSizeOfTimeLeftHasItsForm) {
    // The text shows the two largest units and drops the rest: 3725 s is 1 h, 2 min and 5 s and
    // reads 1h:2m. A unit starts at its exact size, so 60 is 1m:0s while 59.4 is still 59s. NaN
    // reads as 0s, but -1 stays visible.
    const std::pair<double, const char*> cases[] = {
        {86400 + 2 * 3600 + 5 * 60, "1d:2h"}, {86400, "1d:0h"}, {3725, "1h:2m"}, {3600, "1h:0m"},
        {65, "1m:5s"},  {60, "1m:0s"},  {9, "9s"},  {0, "0s"},  {-1, "-1s"},  {59.4, "59s"},
        {30 * 86400.0, "30d:0h"}, {std::numeric_limits<double>::quiet_NaN(), "0s"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(CooldownManager::GetCooldownTextFromTimeLeft(left), text) << left;
    // Far beyond any real timer: still a text, no overflow.
    EXPECT_NE(CooldownManager::GetCooldownTextFromTimeLeft(1e300).find("d:"), std::string::npos);
}

// Adds the cap manager to the same clocks and record. Both managers report to the same save
// counter.
class LimitedItemTest : public CooldownTest {
protected:
    void SetUp() override {
        CooldownTest::SetUp();
        caps.requestSave = CountSaves();
        // Runs after the base set-up, so the cooldowns handed over already have their clocks. From
        // here on the caps listen to dayChanged, which is declared before them and therefore
        // outlives them.
        caps.Init(cooldowns, dayChanged);
    }
    engine::EventChannel<> dayChanged;
    LimitedItemManager caps;
};

TEST_F(LimitedItemTest, ARequestThatWouldPassTheCapIsRefusedWhole) {
    // The cap is 5. After 3, another 3 would make 6, so nothing is added and the count stays at 3
    // rather than being filled up to 5. A request for 2 reaches the cap exactly and is accepted.
    EXPECT_TRUE(caps.TryAddCounter(LimitedItemID::RegularPass, 3));
    EXPECT_FALSE(caps.TryAddCounter(LimitedItemID::RegularPass, 3));
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::RegularPass), 3);
    EXPECT_TRUE(caps.TryAddCounter(LimitedItemID::RegularPass, 2));
    EXPECT_FALSE(caps.IsStockAvailable(LimitedItemID::RegularPass));
    EXPECT_EQ(caps.GetAvailableCount(LimitedItemID::RegularPass), 0);

    EXPECT_FALSE(caps.TryAddCounter(LimitedItemID::ExpressPass2, 2)) << "cap 1, no record yet";
    EXPECT_TRUE(caps.IsStockAvailable(LimitedItemID::ExpressPass2));
    EXPECT_TRUE(caps.TryAddCounter(LimitedItemID::MonthlyIAP1, 1));
    EXPECT_FALSE(caps.TryAddCounter(LimitedItemID::MonthlyIAP1, std::numeric_limits<int>::max()))
        << "a huge count must not wrap round below the cap";
    EXPECT_FALSE(caps.TryAddCounter(LimitedItemID::MonthlyIAP2, -1));
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::MonthlyIAP2), 0);
}

TEST_F(LimitedItemTest, ANewDayClearsTheDailyCapsAndANewMonthTheMonthlyOnes) {
    // The first counts start the period timers. At noon on 10 March there are 12 hours to
    // midnight, and 21 days and 12 hours to 1 April.
    ASSERT_TRUE(caps.TryAddCounter(LimitedItemID::RegularPass, 5));
    ASSERT_TRUE(caps.TryAddCounter(LimitedItemID::MonthlyIAP3, 1));
    EXPECT_EQ(caps.GetCooldownString(LimitedItemID::RegularPass), "12h:0m");
    EXPECT_EQ(caps.GetCooldownString(LimitedItemID::MonthlyIAP3), "21d:12h");
    EXPECT_THROW(caps.GetCooldownString(LimitedItemID(7)), std::invalid_argument);

    // The event alone clears nothing; the handler asks the timers, and at noon on the same day
    // both are still running.
    dayChanged.Raise();  // same day: nothing is over
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::RegularPass), 5);

    // One second past midnight the daily period is over and the monthly one is not, so only the
    // pass count goes back to 0.
    now = Utc(2026, 3, 11, 0, 0, 1);
    dayChanged.Raise();
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::RegularPass), 0);
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::MonthlyIAP3), 1);

    now = Utc(2026, 4, 1, 8);
    dayChanged.Raise();
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::MonthlyIAP3), 0);
    // Clearing the monthly counts also starts the next period, stored as the date without the
    // 08:00.
    EXPECT_EQ(cooldowns.GetStartTime(CooldownID::MonthlyLimitedReset), Utc(2026, 4, 1));

    caps.OnDisable();
    now = Utc(2026, 4, 2, 8);
    ASSERT_TRUE(caps.TryAddCounter(LimitedItemID::RegularPass, 1));
    dayChanged.Raise();
    EXPECT_EQ(caps.GetCurrentCount(LimitedItemID::RegularPass), 1) << "no longer listening once disabled";
}

}  // namespace
