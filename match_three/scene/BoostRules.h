#pragma once
// What a press on a booster button does, as plain rules the button and the
// tests share: the booster kinds, the answer to a press, and what the
// energy boosters (extra moves, extra time) give.
#include "match_three/board/BoardTypes.h"

namespace match_three {

enum class BoostType {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    Colorful_bomb_select = 8,
    None = 9
};

enum class BoostPress {
    Nothing,
    Uncheck,           // the active booster was pressed again
    OncePerLevelInfo,  // extra moves a second time: the message, nothing else
    SetCounter,        // packages, stripes, colourful bomb: the level's counter is written
    Shuffle,           // the board regenerates without runs
    Activate           // it becomes the active booster
};

struct BoostPressState {
    bool playing = true;
    bool isActive = false;         // this button is the active booster
    bool usedEnergyBoost = false;  // extra moves were taken in this level
    int stock = 0;                 // the number its stock text shows
    bool dragBlocked = false;      // the board is busy
};

BoostPress DecideBoostPress(BoostType type, const BoostPressState& state);

// The value a counter-writing booster leaves (packages 5, stripes 5,
// colourful bomb 1).
int BoostCounterValue(BoostType type);

bool IsEnergyBoost(BoostType type);

// What an energy booster gives: 30 s on a time level (again and again),
// 20 moves on a moves level with the "+20 energy" text (once a level).
struct EnergyGrant {
    int limitAdded = 0;
    bool showsText = false;
    bool usesTheLevelsOne = false;
};
EnergyGrant EnergyBoostGrant(LIMIT limitType);

}  // namespace match_three
