#pragma once
// The small name sets of stored goods: materials, event items and the two
// currencies an expansion is priced in. Values are stored in the player
// record (StorageItem.idx), so members are never reordered.
#include <array>

#include "core/utilities/EnumNames.h"

enum class MaterialType : int { Lumber = 0, Nails = 1, Brick = 2, Iron = 3, Paint = 4, AllCombined = 5 };

inline constexpr std::array<EnumName<MaterialType>, 6> kMaterialTypeNames = {{
    {"Lumber", MaterialType::Lumber},
    {"Nails", MaterialType::Nails},
    {"Brick", MaterialType::Brick},
    {"Iron", MaterialType::Iron},
    {"Paint", MaterialType::Paint},
    {"AllCombined", MaterialType::AllCombined},
}};
constexpr std::span<const EnumName<MaterialType>> EnumMemberNames(MaterialType) { return kMaterialTypeNames; }

enum class EventItemID : int { HalloweenCandy = 0, ThanksgivingSpice = 1, CandyCane = 2 };

inline constexpr std::array<EnumName<EventItemID>, 3> kEventItemIDNames = {{
    {"HalloweenCandy", EventItemID::HalloweenCandy},
    {"ThanksgivingSpice", EventItemID::ThanksgivingSpice},
    {"CandyCane", EventItemID::CandyCane},
}};
constexpr std::span<const EnumName<EventItemID>> EnumMemberNames(EventItemID) { return kEventItemIDNames; }

enum class CurrencyID : int { Money = 0, Gem = 1 };
