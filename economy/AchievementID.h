#pragma once
// One achievement per row of the achievement table, in row order: the index
// of PlayerData::achievementCounter and achievementState.
enum class AchievementID : int {
    MERCHANT = 0,
    LITTLE_SUCCESS = 1,
    COIN_HUNTER = 2,
    BULLSEYE = 3,
    EXCELLENT_SERVICE = 4,
    BRAINY = 5,
    PHILATELIST = 6,
    DWELLORY = 7,
    TRAINED_EYES = 8,
};
