#pragma once
// The kinds of hint tools. AmuletID itself sits with the reward language,
// which names the amulets.
#include <array>

#include "core/utilities/EnumNames.h"
#include "core/utilities/RegularData.h"  // AmuletID: the reward language names the amulets too

enum class AmuletType : int { Helper = 0, Consumable = 1, Booster = 2 };

inline constexpr std::array<EnumName<AmuletType>, 3> kAmuletTypeNames = {{
    {"Helper", AmuletType::Helper},
    {"Consumable", AmuletType::Consumable},
    {"Booster", AmuletType::Booster},
}};
constexpr std::span<const EnumName<AmuletType>> EnumMemberNames(AmuletType) { return kAmuletTypeNames; }
