#pragma once
// What the heads-up display of a level shows, as plain functions: the limit
// counter, the intro character, the star marks on the drop gauge.
#include <string>

#include "match_three/board/BoardTypes.h"

namespace match_three {

struct LimitDisplay {
    std::string text;
    bool red = false;    // the warning colour
    float scale = 1.0f;
};

// "Energy Limit": moves as a number (red at 5 and below), time as mm:ss
// (red at 30 s and below, only while playing). A limit below zero keeps
// counting: -1 s shows "-01:59".
LimitDisplay EnergyLimitDisplay(int limit, LIMIT type, bool playing);

// The intro's character picture for dialogue number n (1..6) and a coin
// toss (0 or 1): "char_1" .. "char_12".
std::string IntroCharacter(int n, int choice);

// Where a star mark sits on a gauge `width` wide, centred at 0: the share
// star / star3 in whole percent (0 when star3 is 0).
float StarMarkX(float width, int star, int star3);

}  // namespace match_three
