/*
 * Turns the achievement table and the player's counters into rows ready to show, in table order.
 * Wording and number format come through the callbacks passed in, while the bar and its label are
 * both derived from one whole per cent, so they can't disagree.
 */
#include "economy/AchievementRows.h"

#include <algorithm>

#include "economy/AchievementsManager.h"

// A negative counter counts as 0 and the result is held to 0..100: for a target of 25, a counter
// of 10 gives 40 and one of 30 gives 100, not 120.
int AchievementPercent(long long counter, long long target) {
    return int(std::clamp<long long>(AchievementsManager::ProgressPercent(std::max(0LL, counter), target), 0, 100));
}

std::vector<AchievementRowView> BuildAchievementRows(const AchievementsManager& achievements,
                                                     const AchievementRowTexts& texts) {
    std::vector<AchievementRowView> rows;
    for (int i = 0; i < achievements.Count(); ++i) {
        AchievementRowView row;
        row.idx = i;
        row.key = AchievementsManager::LocalisationKey(i);
        row.sprite = achievements.GetAchievementTexture(i);
        const int counter = achievements.GetAchievementProgress(i);
        const int target = achievements.GetCurrentAchievementTarget(i);
        // This value just picks the info text below; the field is set again from the per cent
        // further down.
        row.completed = achievements.IsAchievementCompleted(i);
        row.title = texts.format(row.key, {});
        row.info = row.completed ? texts.format(row.key + "_complete", {texts.addCommas(target)})
                                 : texts.format(row.key + "_progress", {texts.addCommas(counter), texts.addCommas(target)});
        row.percent = AchievementPercent(counter, target);
        row.percentText = std::to_string(row.percent) + "%";
        row.fill = float(row.percent) / 100.0f;
        // The check follows the full bar, so a completed achievement always
        // shows it and nothing short of the target does.
        row.completed = row.percent >= 100;
        rows.push_back(std::move(row));
    }
    return rows;
}
