#pragma once
// What each row of the achievement window shows, worked out from the
// achievement table and the player's counters without any drawing: the
// title, the info line with its numbers, the icon, the per cent (capped at
// 100) and whether the check mark shows.
#include <functional>
#include <string>
#include <vector>

class AchievementsManager;

struct AchievementRowView {
    int idx = 0;
    std::string key;     // the localisation key of the achievement
    std::string title;   // translation of the key
    std::string info;    // "_complete" or "_progress" text with its numbers
    std::string sprite;  // window-atlas icon
    int percent = 0;     // 0..100
    std::string percentText;  // "40%"
    float fill = 0;           // percent / 100
    bool completed = false;   // the check icon shows
};

struct AchievementRowTexts {
    // Translation of a key with {0}, {1} replaced.
    std::function<std::string(const std::string& key, const std::vector<std::string>& args)> format;
    // A whole number with the player's group separators.
    std::function<std::string(int)> addCommas;
};

// One entry per achievement table row, in table order.
std::vector<AchievementRowView> BuildAchievementRows(const AchievementsManager& achievements,
                                                     const AchievementRowTexts& texts);

// min(counter * 100 / target, 100), in 64 bits; a target below 1 counts as done.
int AchievementPercent(long long counter, long long target);
