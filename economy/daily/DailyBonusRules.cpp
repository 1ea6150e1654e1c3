/*
 * Works out the daily login reward: the day's coins from the streak, the five-day preview, its
 * labels and the claim. Claim pays what Amount gives for item 0, so the paid sum matches the first
 * entry of Row for the same streak.
 */
#include "economy/daily/DailyBonusRules.h"

#include <algorithm>

#include "core/player/PlayerData.h"

namespace DailyBonusRules {

int Amount(int consecutiveDays, int k) {
    const int days = std::max(consecutiveDays, 1);
    // A streak of 3 with k = 1 pays 100 * (3 + 1) = 400.
    const int steps = std::min(days, MaxCoins / CoinsPerDay);
    return std::min(CoinsPerDay * (steps + std::clamp(k, 0, ItemCount)), MaxCoins);
}

std::array<int, ItemCount> Row(int consecutiveDays) {
    std::array<int, ItemCount> row{};
    for (int k = 0; k < ItemCount; ++k) row[static_cast<std::size_t>(k)] = Amount(consecutiveDays, k);
    return row;
}

std::string DayLabelKey(int k, int todayWeekday) {
    static constexpr const char* kWeekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                                "thursday", "friday", "saturday"};
    if (k == 0) return "today";
    if (k == 1) return "tomorrow";
    // Saturday (6) with k = 2 gives 8 % 7 = 1, "monday".
    return kWeekdays[((todayWeekday + k) % 7 + 7) % 7];
}

int Claim(PlayerData& record) {
    if (record.dailyBonusClaimed) return 0;
    record.dailyBonusClaimed = true;
    return Amount(record.consecutiveDailyLogin, 0);
}

}  // namespace DailyBonusRules
