#pragma once
// The three hint tools: the index of PlayerData::currentAmulet and, by name,
// the rows of the booster table.
#include <array>

#include "core/utilities/EnumNames.h"

enum class AmuletID : int { Magnifier = 0, Binoculars = 1, Magnet = 2 };

inline constexpr std::array<EnumName<AmuletID>, 3> kAmuletIDNames = {{
    {"Magnifier", AmuletID::Magnifier},
    {"Binoculars", AmuletID::Binoculars},
    {"Magnet", AmuletID::Magnet},
}};
constexpr std::span<const EnumName<AmuletID>> EnumMemberNames(AmuletID) { return kAmuletIDNames; }

enum class AmuletType : int { Helper = 0, Consumable = 1, Booster = 2 };

inline constexpr std::array<EnumName<AmuletType>, 3> kAmuletTypeNames = {{
    {"Helper", AmuletType::Helper},
    {"Consumable", AmuletType::Consumable},
    {"Booster", AmuletType::Booster},
}};
constexpr std::span<const EnumName<AmuletType>> EnumMemberNames(AmuletType) { return kAmuletTypeNames; }
