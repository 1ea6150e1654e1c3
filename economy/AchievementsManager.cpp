/*
 * Adds reported amounts to the per-achievement counters in the player record and measures them as
 * per cents of the table's targets. The AchievementID overload and the cheat check the level
 * played and then hand over to the index overload, the one place that writes a counter, decides on
 * a teaser and asks for a save. The read methods accept an index out of range and fall back to 0
 * or an empty string when the record, the list or the table row is absent.
 */
#include "economy/AchievementsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/generated/AchievementData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();

const AchievementDataRow* RowOf(int idx) {
    const auto& rows = AchievementData::Instance().Rows;
    return idx >= 0 && idx < int(rows.size()) ? &rows[size_t(idx)] : nullptr;
}

}  // namespace

AchievementsManager::AchievementsManager()
    : PROGRESS_TOSHOW{5, 10, 25, 50, 75, 100}, hooks{nullptr, [] { SaveManager::SaveGame(true, false, false); }} {}

int AchievementsManager::Count() const { return int(AchievementData::Instance().Rows.size()); }

int64_t AchievementsManager::ProgressPercent(int64_t counter, int64_t target) {
    // Also keeps a zero target away from the division below.
    if (target < 1) return 100;
    return counter * 100 / target;
}

std::string AchievementsManager::LocalisationKey(int idx) {
    const AchievementDataRow* row = RowOf(idx);
    return row ? Utilities::TitleCaseToSnakeCase(row->Name_) : std::string();
}

void AchievementsManager::IncreaseCounter(AchievementID id, int amount) {
    const PlayerData* record = SaveManager::playerData();
    if (!record || record->currentLevelPlayed <= 1) return;
    IncreaseCounter(static_cast<int>(id), amount);
}

void AchievementsManager::IncreaseCounter(int idx, int amount) {
    PlayerData* record = SaveManager::playerData();
    const AchievementDataRow* row = RowOf(idx);
    if (!record || !row) {
        engine::Log::Error("[AchievementsManager] No achievement " + std::to_string(idx));
        return;
    }
    if (amount < 0) {
        engine::Log::Warning("[AchievementsManager] Counters only grow; refused " + std::to_string(amount));
        return;
    }
    // The record's list is optional and may be shorter than the table, so it is created here and
    // filled with zeros up to this index.
    if (!record->achievementCounter) record->achievementCounter.emplace();
    std::vector<int32_t>& counters = *record->achievementCounter;
    if (int(counters.size()) <= idx) counters.resize(size_t(idx) + 1, 0);

    const int64_t before = counters[size_t(idx)];
    // The sum is taken in 64 bits; in an int, 2147483647 + 1 would overflow before the cap could
    // act.
    const int64_t after = std::min(before + amount, IntMax);
    counters[size_t(idx)] = int32_t(after);

    const int64_t oldPercent = ProgressPercent(before, row->Target_);
    const int64_t newPercent = ProgressPercent(after, row->Target_);
    // One report gives at most one teaser, however many steps it passes. With a target of 200,
    // going from 16 to 120 moves 8% to 60%: step 5 is skipped, step 10 matches, and the teaser
    // shows 60. From 60% to 70% no step is crossed and nothing shows.
    for (int step : PROGRESS_TOSHOW) {
        if (oldPercent >= step) continue;
        if (newPercent >= step) {
            if (hooks.showTeaser) hooks.showTeaser(idx, int(std::min<int64_t>(newPercent, 100)));
            break;
        }
    }
    // Runs for each accepted report, with or without a teaser, even when the amount is 0.
    if (hooks.requestSave) hooks.requestSave();
}

void AchievementsManager::IncreaseCounterUsingCheat(AchievementID id, float progressToAchieve) {
    const PlayerData* record = SaveManager::playerData();
    const AchievementDataRow* row = RowOf(static_cast<int>(id));
    if (!record || record->currentLevelPlayed <= 1 || !row) return;
    const double amount = double(row->Target_) * double(progressToAchieve);
    // Clamping cannot bring a NaN into range, and converting one to int is undefined.
    if (!std::isfinite(amount)) {
        engine::Log::Warning("[AchievementsManager] Refused a share that is not a number");
        return;
    }
    // The share is added to the counter, not set as its value: a target of 50 and a share of 0.25
    // give 12.5, cut to 12. A negative share becomes 0.
    IncreaseCounter(static_cast<int>(id), int(std::clamp(std::trunc(amount), 0.0, double(IntMax))));
}

bool AchievementsManager::IsAchievementCompleted(int idx) const {
    return GetAchievementProgress(idx) >= GetCurrentAchievementTarget(idx);
}

int AchievementsManager::GetAchievementProgress(int idx) const {
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->achievementCounter || idx < 0 || idx >= int(record->achievementCounter->size())) return 0;
    return (*record->achievementCounter)[size_t(idx)];
}

int AchievementsManager::GetCurrentAchievementTarget(int idx) const {
    const AchievementDataRow* row = RowOf(idx);
    return row ? row->Target_ : 0;
}

std::string AchievementsManager::GetAchievementTexture(int idx) const {
    const AchievementDataRow* row = RowOf(idx);
    return row ? row->Sprite_ : std::string();
}

int AchievementsManager::GetAchievementState(int idx) const {
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->achievementState || idx < 0 || idx >= int(record->achievementState->size())) return 0;
    return (*record->achievementState)[size_t(idx)];
}
