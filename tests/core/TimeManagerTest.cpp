/*
 * Drives the day counting with two clocks moved by hand: the wall clock says which day it is, the
 * frame clock makes the ticks come. A test fills in the save record, StartClock wakes a host that
 * compares it with the wall clock, and Seconds runs frames so that later ticks can see midnight
 * pass. Day changes are counted through OnDayChanged, while the record shows what each one reset
 * or raised. The grade test at the end needs none of this.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "SaveTestSupport.h"
#include "core/time/Statistics.h"
#include "flow/start/TimeManagerHost.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
}  // namespace

// A clock on a fresh engine and record; the wall clock is moved by hand and
// frames advance game time by 1/60 s.
class ClockTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        SaveManager::Init(nullptr);
        auto c = std::make_unique<engine::ManualClock>();
        // The engine takes ownership of the clock; this raw pointer is kept to move it and is
        // valid only while eng lives.
        frameClock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
    }
    void TearDown() override {
        // The engine goes first, while the save state its objects may use is still in place.
        eng.reset();
        SaveWorld::TearDown();
    }
    TimeManager* StartClock() {
        // Subscribed before the host wakes, as a day-change listener that
        // exists at install would be.
        auto* host = engine::GameObject::Create("Clock");
        host->SetActive(false);
        auto* clock = &host->AddComponent<TimeManagerHost>()->clock;
        clock->OnDayChanged.Subscribe([this] { ++dayChanges; });
        // Waking the host runs the first day check, so a test must fill in the record before
        // calling StartClock.
        host->SetActive(true);
        return clock;
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 1.5 s is 90 frames, 1.1 s is 66. Both clocks
        // move before the frame runs, so it sees the new time.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            wall.Advance(TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 60));
            frameClock->Advance(1.0 / 60);
            eng->RunFrame();
        }
    }
    PlayerData& Record() { return *SaveManager::playerData(); }

    // Two seconds before midnight UTC, so a short run of frames crosses into the next day. Built
    // after the base fixture's clock and destroyed before it, so the scoped clocks unwind in
    // order.
    engine::ManualWallClock wall{Utc(2026, 3, 10, 23, 59, 58)};
    engine::ScopedWallClock useWall{wall};
    engine::ManualClock* frameClock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    int dayChanges = 0;
};

TEST_F(ClockTest, NewRecordCountsTodayAtOnceThenMidnightOnce) {
    Record().consecutiveDailyLogin = 1;
    StartClock();
    EXPECT_EQ(dayChanges, 1) << "a new record's first day is counted at install";
    EXPECT_EQ(Record().firstDayPlayed, Utc(2026, 3, 10));
    EXPECT_EQ(Record().consecutiveDailyLogin, 1) << "the first day is day 1, not day 2";

    Record().dailyBonusClaimed = true;
    Seconds(1.5);  // 23:59:59.5
    EXPECT_EQ(dayChanges, 1);
    Seconds(1.0);  // past 00:00:00
    EXPECT_EQ(dayChanges, 2);
    EXPECT_FALSE(Record().dailyBonusClaimed);
    EXPECT_EQ(Record().consecutiveDailyLogin, 2);
    Seconds(3);
    EXPECT_EQ(dayChanges, 2) << "the next ticks raise none";
}

TEST_F(ClockTest, ColdStartThreeDaysLaterResetsTheDay) {
    Record().lastTimePlayed = Utc(2026, 3, 7, 12);
    Record().firstDayPlayed = Utc(2026, 3, 1);
    Record().consecutiveDailyLogin = 5;
    Record().totalActiveDaysPlayed = 4;
    Record().spinWheelturned = true;
    Record().dailyBonusShowed = true;
    Record().skipMinigameCount = 2;
    for (auto& c : *Record().limitAdsBonusCounter) c = 3;
    auto* clock = StartClock();
    EXPECT_EQ(dayChanges, 1);
    // Last played on the 7th and now the 10th: the run of 5 is broken and restarts at 1, while the
    // active days still go from 4 to 5.
    EXPECT_EQ(Record().consecutiveDailyLogin, 1);
    EXPECT_EQ(Record().totalActiveDaysPlayed, 5);
    EXPECT_FALSE(Record().spinWheelturned);
    EXPECT_FALSE(Record().dailyBonusShowed);
    EXPECT_EQ(Record().skipMinigameCount, 0);
    for (auto c : *Record().limitAdsBonusCounter) EXPECT_EQ(c, 0);
    // The 1st and the 10th both count, which gives 10.
    EXPECT_EQ(clock->GetTotalDaysPlayed(), 10);
}

TEST_F(ClockTest, ResumeOnSameDaySetsClockOnlyAndLaterDayChangesOnce) {
    Record().lastTimePlayed = Utc(2026, 3, 10, 8);
    auto* clock = StartClock();
    EXPECT_EQ(dayChanges, 0);
    // Earlier than the start time but on the same day: the clock follows it back without a day
    // change.
    wall.Set(Utc(2026, 3, 10, 23, 0));
    eng->SetApplicationPaused(true);
    eng->SetApplicationPaused(false);
    EXPECT_EQ(dayChanges, 0);
    EXPECT_EQ(clock->serverTime, Utc(2026, 3, 10, 23, 0));
    EXPECT_TRUE(clock->isServerTimeAvailable());

    wall.Set(Utc(2026, 3, 13, 9, 0));
    clock->ApplicationActivated();
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Record().consecutiveDailyLogin, 1);
}

TEST_F(ClockTest, MidnightPassedWhilePausedIsStillNoticed) {
    Record().lastTimePlayed = Utc(2026, 3, 10, 8);
    Record().consecutiveDailyLogin = 4;
    auto* clock = StartClock();
    // Game time stands still while Seconds moves the wall clock from 23:59:58 to about 00:00:03.
    engine::Time::timeScale = 0;
    Seconds(5);  // the tick rests; midnight passes meanwhile
    // This moves the clock past midnight before any tick has seen it, so a tick that only compared
    // with the clock's previous time would miss the new day.
    clock->TryGetServerTime(true);  // a scene load sets the clock
    engine::Time::timeScale = 1;
    // Slightly over a second, so that a tick falls within it.
    Seconds(1.1);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Record().consecutiveDailyLogin, 5) << "yesterday was played, so the run goes on";
}

TEST_F(ClockTest, CountersFromASaveAtTheirCeilingStayThere) {
    Record().lastTimePlayed = Utc(2026, 3, 9, 20);
    // Yesterday was played, so both counters are due to rise by one; at the largest int32_t that
    // would overflow, so they must stay put.
    Record().consecutiveDailyLogin = std::numeric_limits<int32_t>::max();
    Record().totalActiveDaysPlayed = std::numeric_limits<int32_t>::max();
    StartClock();
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Record().consecutiveDailyLogin, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Record().totalActiveDaysPlayed, std::numeric_limits<int32_t>::max());
}

TEST_F(ClockTest, SecondLoginInfoOnTheSameDayOnlyMovesTheLastPlay) {
    Record().lastTimePlayed = Utc(2026, 3, 10, 8);
    auto* clock = StartClock();
    // Set after the start, so only the second SetLoginInfo call could change it.
    Record().totalActiveDaysPlayed = 7;
    clock->SetLoginInfo();
    EXPECT_EQ(Record().totalActiveDaysPlayed, 7);
    EXPECT_EQ(Record().lastTimePlayed, Utc(2026, 3, 10, 23, 59, 58));
}

TEST_F(ClockTest, TotalDaysPlayedCutsTowardsZero) {
    Record().lastTimePlayed = Utc(2026, 3, 10, 8);
    auto* clock = StartClock();
    // A first day stamped 15:00 instead of midnight leaves a fraction of a day in the difference;
    // the result is 1, not 2.
    Record().firstDayPlayed = Utc(2026, 3, 9, 15);
    EXPECT_EQ(clock->GetTotalDaysPlayed(), 1);
}

TEST(Statistics, GradeScoreSteps) {
    // With 10 as the second argument each letter covers two points, upper one included: 2 is still
    // A, 3 is B. Scores past the last step, such as 99, stay at E.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "A"}, {2, "A"}, {3, "B"}, {4, "B"}, {5, "C"}, {6, "C"}, {7, "D"}, {8, "D"}, {9, "E"}, {10, "E"}, {99, "E"}};
    for (auto& [score, grade] : cases) EXPECT_EQ(Statistics::GradeScore(score, 10), grade) << score;
    // With steps of one, 1 is the last A, 2 is B and 3 is C.
    EXPECT_EQ(Statistics::GradeScore(3, 4), "C") << "below 5 the walk steps by one instead of hanging";
    EXPECT_EQ(Statistics::GradeTaskProgress(2), "C");
}
