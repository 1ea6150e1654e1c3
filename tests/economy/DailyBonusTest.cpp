// What the daily bonus pays by streak, its day labels, and one claim a day.
#include <gtest/gtest.h>

#include <climits>

#include "core/player/PlayerData.h"
#include "economy/daily/DailyBonusRules.h"

namespace {

using Row = std::array<int, DailyBonusRules::ItemCount>;

TEST(DailyBonusRules, RowAndClaimByStreak) {
    struct Case {
        int streak;
        Row row;
        int claim;
    };
    const Case cases[] = {
        {1, {100, 200, 300, 400, 500}, 100},
        {4, {400, 500, 500, 500, 500}, 400},
        {5, {500, 500, 500, 500, 500}, 500},
        // Damaged counts: below 1 still pays the first day, a huge one the cap.
        {0, {100, 200, 300, 400, 500}, 100},
        {-7, {100, 200, 300, 400, 500}, 100},
        {INT_MAX, {500, 500, 500, 500, 500}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("streak " + std::to_string(c.streak));
        EXPECT_EQ(DailyBonusRules::Row(c.streak), c.row);
        PlayerData record;
        record.consecutiveDailyLogin = c.streak;
        EXPECT_EQ(DailyBonusRules::Claim(record), c.claim);
        EXPECT_TRUE(record.dailyBonusClaimed);
    }
}

TEST(DailyBonusRules, ASecondClaimTheSameDayPaysNothing) {
    PlayerData record;
    record.consecutiveDailyLogin = 3;
    EXPECT_EQ(DailyBonusRules::Claim(record), 300);
    EXPECT_EQ(DailyBonusRules::Claim(record), 0);
    // The day change clears the flag; the next day pays again.
    record.dailyBonusClaimed = false;
    record.consecutiveDailyLogin = 4;
    EXPECT_EQ(DailyBonusRules::Claim(record), 400);
}

TEST(DailyBonusRules, DayLabelsFollowTheWeekday) {
    struct Case {
        int weekday;
        std::array<std::string, 5> keys;
    };
    const Case cases[] = {
        {3, {"today", "tomorrow", "friday", "saturday", "sunday"}},
        {5, {"today", "tomorrow", "sunday", "monday", "tuesday"}},
        {0, {"today", "tomorrow", "tuesday", "wednesday", "thursday"}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(DailyBonusRules::DayLabelKey(k, c.weekday), c.keys[size_t(k)]) << c.weekday << " item " << k;
}

}  // namespace
