/*
 * Ties each timer to one fixed integer, and through it to a name, a kind and a length. The enum
 * value is the position in both tables and in the player's saved list of start times, so a new
 * timer goes at the end of the enum and of the tables alike. CooldownManager looks up the kind
 * first to choose how the end is found, then the length for the kinds that have one.
 */
#pragma once
// The cooldown timers (index of PlayerData::cooldowns) and how each one runs.
// Values index the record's list, so members are never reordered.
#include <array>
#include <optional>

#include "core/utilities/EnumNames.h"

// ServerTime and LocalTime run for a set length from their start, on the game clock and the device
// clock. Daily and Monthly take no length and end at the next calendar boundary.
enum class CooldownType : int { ServerTime = 0, LocalTime = 1, Daily = 2, Monthly = 3 };

enum class CooldownID : int {
    Energy = 0, Ticket = 1, SocialEnergy = 2, Chest1 = 3, Chest2 = 4, Chest3 = 5, DailyBonus = 6,
    TortoiseToken = 7, PhoenixToken = 8, FairyPendant = 9, ManekiNeko = 10, CoinBox = 11, SheepToken = 12,
    OwlToken = 13, GraduationCap = 14, FourLeafClover = 15, TortoiseTokenRefill = 16, PhoenixTokenRefill = 17,
    DailyLimitedReset = 18, MonthlyLimitedReset = 19, DailyLogin = 20, DailySpin = 21
};

inline constexpr std::array<EnumName<CooldownID>, 22> kCooldownIDNames = {{
    {"Energy", CooldownID::Energy},
    {"Ticket", CooldownID::Ticket},
    {"SocialEnergy", CooldownID::SocialEnergy},
    {"Chest1", CooldownID::Chest1},
    {"Chest2", CooldownID::Chest2},
    {"Chest3", CooldownID::Chest3},
    {"DailyBonus", CooldownID::DailyBonus},
    {"TortoiseToken", CooldownID::TortoiseToken},
    {"PhoenixToken", CooldownID::PhoenixToken},
    {"FairyPendant", CooldownID::FairyPendant},
    {"ManekiNeko", CooldownID::ManekiNeko},
    {"CoinBox", CooldownID::CoinBox},
    {"SheepToken", CooldownID::SheepToken},
    {"OwlToken", CooldownID::OwlToken},
    {"GraduationCap", CooldownID::GraduationCap},
    {"FourLeafClover", CooldownID::FourLeafClover},
    {"TortoiseTokenRefill", CooldownID::TortoiseTokenRefill},
    {"PhoenixTokenRefill", CooldownID::PhoenixTokenRefill},
    {"DailyLimitedReset", CooldownID::DailyLimitedReset},
    {"MonthlyLimitedReset", CooldownID::MonthlyLimitedReset},
    {"DailyLogin", CooldownID::DailyLogin},
    {"DailySpin", CooldownID::DailySpin},
}};
constexpr std::span<const EnumName<CooldownID>> EnumMemberNames(CooldownID) { return kCooldownIDNames; }

namespace cooldown_tables {

using enum CooldownType;
// Entry i is the kind of CooldownID i, so the order must follow the enum: entry 6 makes DailyBonus
// Daily, entry 19 makes MonthlyLimitedReset Monthly.
inline constexpr std::array<CooldownType, 22> cooldownTypes = {
    ServerTime, ServerTime, ServerTime, ServerTime, ServerTime, ServerTime, Daily,      ServerTime,
    ServerTime, ServerTime, ServerTime, ServerTime, ServerTime, ServerTime, ServerTime, ServerTime,
    ServerTime, ServerTime, Daily,      Monthly,    Daily,      Daily};

// Minutes; a negative length never runs. DailySpin has no length: only the
// fixed-length kinds read this table.
inline constexpr std::array<float, 21> cooldownTotal = {3,  180, 5,  -1, -1, -1, -1, 120, 60, 30, 15,
                                                        30, 30,  30, 30, 30, 1,  1,  -1,  -1, -1};

}  // namespace cooldown_tables
