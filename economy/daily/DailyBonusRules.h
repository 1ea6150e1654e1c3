#pragma once
// What the daily bonus pays and shows, as plain rules: the five-day row, the
// day labels and the once-a-day claim.
#include <array>
#include <string>

struct PlayerData;

namespace DailyBonusRules {

inline constexpr int ItemCount = 5;
inline constexpr int CoinsPerDay = 100;
inline constexpr int MaxCoins = 500;

// Coins of day item k (0 = today) for a streak of `consecutiveDays`. A
// damaged streak below 1 counts as 1, and the cap is taken before
// multiplying, so no stored count can overflow or pay nothing.
int Amount(int consecutiveDays, int k);
std::array<int, ItemCount> Row(int consecutiveDays);

// The translation key of the day label of item k, by the weekday of today
// (0 Sunday .. 6 Saturday): "today", "tomorrow", then weekday names.
std::string DayLabelKey(int k, int todayWeekday);

// Marks today's bonus claimed and returns what to pay; 0 when it was claimed
// already today (a second tap or a reopened window pays nothing).
int Claim(PlayerData& record);

}  // namespace DailyBonusRules
