/*
 * Gives each character a fixed number and a name for that number. The enumeration holds the
 * values, kCharacterIDNames pairs each one with its spelling, and EnumMemberNames hands out the
 * pairs as a span. A new character needs an entry in both the enumeration and the array.
 */
#pragma once
// The game's characters. The value is the customer table's character number
// (CharacterData._ID) and the number of a character's picture ("char_" +
// value).
#include <array>

#include "core/utilities/EnumNames.h"

enum class CharacterID : int {
    None = 0, LittleBoy = 1, Actor = 2, BusinessWoman = 3, BusinessMan = 4, Grandma = 5, Scientist = 6,
    LittleGirl = 7, AfricanAmerican = 8, RichWoman = 9, RichMan = 10, Korean = 11, Sportsman = 12, Mary = 13,
    Emma = 14, Rory = 15, Willy = 16, Benji = 17, Ryan = 18, Gyl = 19, Attorney = 20, FamousModel = 21, Mayor = 22,
    Novelist = 23, RichPrince = 24, FoodCritic = 25, Hazel = 26,
};

// The 27 counts None and the characters 1 to 26. It must grow with the list, since one entry too
// many does not compile.
inline constexpr std::array<EnumName<CharacterID>, 27> kCharacterIDNames{{
    {"None", CharacterID::None},           {"LittleBoy", CharacterID::LittleBoy},
    {"Actor", CharacterID::Actor},         {"BusinessWoman", CharacterID::BusinessWoman},
    {"BusinessMan", CharacterID::BusinessMan}, {"Grandma", CharacterID::Grandma},
    {"Scientist", CharacterID::Scientist}, {"LittleGirl", CharacterID::LittleGirl},
    {"AfricanAmerican", CharacterID::AfricanAmerican}, {"RichWoman", CharacterID::RichWoman},
    {"RichMan", CharacterID::RichMan},     {"Korean", CharacterID::Korean},
    {"Sportsman", CharacterID::Sportsman}, {"Mary", CharacterID::Mary},
    {"Emma", CharacterID::Emma},           {"Rory", CharacterID::Rory},
    {"Willy", CharacterID::Willy},         {"Benji", CharacterID::Benji},
    {"Ryan", CharacterID::Ryan},           {"Gyl", CharacterID::Gyl},
    {"Attorney", CharacterID::Attorney},   {"FamousModel", CharacterID::FamousModel},
    {"Mayor", CharacterID::Mayor},         {"Novelist", CharacterID::Novelist},
    {"RichPrince", CharacterID::RichPrince}, {"FoodCritic", CharacterID::FoodCritic},
    {"Hazel", CharacterID::Hazel},
}};
// The argument's value is unused; its type alone picks this overload. The span stays valid because
// the array has static storage.
constexpr std::span<const EnumName<CharacterID>> EnumMemberNames(CharacterID) { return kCharacterIDNames; }
