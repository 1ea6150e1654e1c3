#pragma once
// How rare a collectable item is: the value of the item table's rarity
// column (ItemCollection._Rarity).
#include <array>

#include "core/utilities/EnumNames.h"

enum class ItemRarityID : int { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

inline constexpr std::array<EnumName<ItemRarityID>, 4> kItemRarityIDNames{{
    {"Common", ItemRarityID::Common},
    {"Uncommon", ItemRarityID::Uncommon},
    {"Rare", ItemRarityID::Rare},
    {"Epic", ItemRarityID::Epic},
}};
constexpr std::span<const EnumName<ItemRarityID>> EnumMemberNames(ItemRarityID) { return kItemRarityIDNames; }
