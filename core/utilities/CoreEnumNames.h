/*
 * Pairs the languages and rooms with their spelled names, so that generic code can turn text into
 * a value. The EnumMemberNames overloads hand out the tables.
 */
#pragma once
// Member names of the core enumerations, for Utilities::ParseEnum and
// GetEnumEntries.
#include <array>
#include <span>

#include "core/LanguagesID.h"
#include "core/RoomID.h"
#include "core/utilities/EnumNames.h"

// The size must match the list: too few rows would leave entries with an empty name.
inline constexpr std::array<EnumName<LanguagesID>, 7> kLanguagesIDNames{{
    {"EN", LanguagesID::EN},
    {"DE", LanguagesID::DE},
    {"ES", LanguagesID::ES},
    {"FR", LanguagesID::FR},
    {"IT", LanguagesID::IT},
    {"NL", LanguagesID::NL},
    {"PT", LanguagesID::PT},
}};
// Only the parameter's type matters; it selects the overload.
constexpr std::span<const EnumName<LanguagesID>> EnumMemberNames(LanguagesID) { return kLanguagesIDNames; }

inline constexpr std::array<EnumName<RoomID>, 4> kRoomIDNames{{
    {"LivingRoom", RoomID::LivingRoom},
    {"FrontPorch", RoomID::FrontPorch},
    {"Fireplace", RoomID::Fireplace},
    {"ReadingRoom", RoomID::ReadingRoom},
}};
constexpr std::span<const EnumName<RoomID>> EnumMemberNames(RoomID) { return kRoomIDNames; }
