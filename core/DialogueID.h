#pragma once
// The tutorial dialogue events by id: the first nine rows of the dialogue
// event table, whose _Id is the index of PlayerData::dialogueShowed. One
// enumeration for every part that starts or asks about a tutorial.
#include <array>

#include "core/utilities/EnumNames.h"

enum class DialogueID : int {
    Cobweb_Cleaning = 0,
    HOG_Tutorial_1 = 1,
    First_Time_Collect_Loose_Coin = 2,
    Decor_Tutorial_1 = 3,
    HOG_Tutorial_2 = 4,
    Match3_Tutorial = 5,
    First_Room_All_Decor_Bought = 6,
    Unlock_FrontPorch_Tutorial = 7,
    Unlock_Fireplace_Tutorial = 8,
};

inline constexpr std::array<EnumName<DialogueID>, 9> kDialogueIDNames{{
    {"Cobweb_Cleaning", DialogueID::Cobweb_Cleaning},
    {"HOG_Tutorial_1", DialogueID::HOG_Tutorial_1},
    {"First_Time_Collect_Loose_Coin", DialogueID::First_Time_Collect_Loose_Coin},
    {"Decor_Tutorial_1", DialogueID::Decor_Tutorial_1},
    {"HOG_Tutorial_2", DialogueID::HOG_Tutorial_2},
    {"Match3_Tutorial", DialogueID::Match3_Tutorial},
    {"First_Room_All_Decor_Bought", DialogueID::First_Room_All_Decor_Bought},
    {"Unlock_FrontPorch_Tutorial", DialogueID::Unlock_FrontPorch_Tutorial},
    {"Unlock_Fireplace_Tutorial", DialogueID::Unlock_Fireplace_Tutorial},
}};
constexpr std::span<const EnumName<DialogueID>> EnumMemberNames(DialogueID) { return kDialogueIDNames; }
