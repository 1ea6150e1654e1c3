#pragma once
// One reward of a reward text ("100 money", "gold chest +1") and the options
// the parser takes. Values only: a RegularData is copied wherever it goes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/utilities/EnumNames.h"

enum class RegularType : int {
    None = 0, Money = 1, Gem = 2, Energy = 3, MaxEnergy = 4, Experience = 5, SocialEnergy = 6,
    MaxSocialEnergy = 7, Ticket = 8, Influence = 9, Material = 10, Item = 11, ItemCollection = 12,
    EventItem = 13, Amulet = 14, Chest = 15, Storage = 16, PetItem = 17, Package = 18, Blueprint = 19,
    Decor = 20
};
inline constexpr int RegularTypeCount = 21;

// How a reward text writes its amount.
enum class ParseRegularFormat : int {
    Normal = 0, NormalWithAmount = 1, NormalWithAmountPlus = 2, Chest = 3, ItemCollection = 4, Quest = 5
};

// The amulets, in the order of the record's currentAmulet counts.
enum class AmuletID : int { Magnifier = 0, Binoculars = 1, Magnet = 2 };
inline constexpr std::array<EnumName<AmuletID>, 3> kAmuletIDNames{{
    {"Magnifier", AmuletID::Magnifier},
    {"Binoculars", AmuletID::Binoculars},
    {"Magnet", AmuletID::Magnet},
}};
constexpr std::span<const EnumName<AmuletID>> EnumMemberNames(AmuletID) { return kAmuletIDNames; }

// The blueprints, in the order of the record's blueprintOwned counts.
enum class BluePrintId : int {
    Amazing_Art_Blueprint = 0, Supersoft_Sitters_Blueprint = 1, Lovely_Lights_Blueprint = 2,
    Terrific_Tables_Blueprint = 3, Fantastic_Fabric_Blueprint = 4
};
inline constexpr std::array<EnumName<BluePrintId>, 5> kBluePrintIdNames{{
    {"Amazing_Art_Blueprint", BluePrintId::Amazing_Art_Blueprint},
    {"Supersoft_Sitters_Blueprint", BluePrintId::Supersoft_Sitters_Blueprint},
    {"Lovely_Lights_Blueprint", BluePrintId::Lovely_Lights_Blueprint},
    {"Terrific_Tables_Blueprint", BluePrintId::Terrific_Tables_Blueprint},
    {"Fantastic_Fabric_Blueprint", BluePrintId::Fantastic_Fabric_Blueprint},
}};
constexpr std::span<const EnumName<BluePrintId>> EnumMemberNames(BluePrintId) { return kBluePrintIdNames; }

// The five materials, in the order a "materials" grant pays them out.
inline constexpr std::array<const char*, 5> kRewardMaterialNames{"Lumber", "Nails", "Brick", "Iron", "Paint"};

struct ParseRegularParams {
    int materialKinds = 5;        // over how many materials "materials" is spread
    int boosterMaxPrice = 0;      // Chest format: dearest booster a draw may give
    std::string boosterMaxPriceType = "money";
};

struct RegularData {
    RegularType type = RegularType::None;
    int32_t amount = 0;
    std::string name;     // display name
    std::string texture;  // icon sprite name
    int32_t idx = 0;      // meaning depends on the kind
    std::optional<std::string> additionalData;

    // "Material", "Event Item", "Chest", "Pet Item Piece"; empty for the rest.
    std::string GetDescription() const;

    bool operator==(const RegularData&) const = default;
};
