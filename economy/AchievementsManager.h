#pragma once
// The achievement counters (PlayerData::achievementCounter) against the
// targets of the achievement table. A report that carries an achievement
// across one of the steps of PROGRESS_TOSHOW shows one teaser with the per
// cent reached. A plain object held by Core; start-up connects the teaser.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/AchievementID.h"

struct AchievementHooks {
    // Slides in the teaser for an achievement at a per cent (at most 100).
    std::function<void(int idx, int percent)> showTeaser;
    // SaveManager::SaveGame(true, false, false) unless replaced.
    std::function<void()> requestSave;
};

class AchievementsManager {
public:
    AchievementsManager();

    std::vector<int> PROGRESS_TOSHOW;
    AchievementHooks hooks;

    // What play code calls: dropped during the first two levels.
    void IncreaseCounter(AchievementID id, int amount);
    // The update itself. Counters saturate at 2147483647; a negative amount
    // or an index outside the table is refused.
    void IncreaseCounter(int idx, int amount);
    // Raises the counter by that share of the target (developer cheat).
    void IncreaseCounterUsingCheat(AchievementID id, float progressToAchieve);

    bool IsAchievementCompleted(int idx) const;
    int GetAchievementProgress(int idx) const;
    int GetCurrentAchievementTarget(int idx) const;
    std::string GetAchievementTexture(int idx) const;
    // What the row component reads; nothing raises it.
    int GetAchievementState(int idx) const;
    int Count() const;

    // counter * 100 / target in 64 bits, truncated (100 for a target below 1).
    static int64_t ProgressPercent(int64_t counter, int64_t target);
    // The localisation key: the name in lower case, blanks as "_".
    static std::string LocalisationKey(int idx);
};
