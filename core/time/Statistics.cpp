/*
 * Counts bought decor from the bit masks of the player record and turns scores and task numbers
 * into letters.
 */
#include "core/time/Statistics.h"

#include <bit>

#include "core/save/SaveManager.h"

std::vector<std::vector<int>> Statistics::SendDailyStatistics() {
    std::vector<std::vector<int>> rooms;
    const PlayerData* r = SaveManager::playerData();
    if (!r || !r->decorItemBought) return rooms;
    for (const auto& categories : *r->decorItemBought) {
        std::vector<int>& counts = rooms.emplace_back();
        for (int32_t mask : categories) {
            const int bought = std::popcount(static_cast<uint32_t>(mask));
            // Masks 3, 0, 1 give just the count 2: the zero ends the room, and categories after it
            // are not looked at.
            if (bought == 0) break;
            counts.push_back(bought);
        }
    }
    return rooms;
}

std::string Statistics::GradeScore(int score, int maxValue) {
    if (score >= maxValue) return "E";
    // Below 5 the step would be 0 and the walk would never end.
    const int step = maxValue / 5 > 0 ? maxValue / 5 : 1;
    char letter = 'A';
    // With maxValue 100 the step is 20: a score of 20 stays "A", 21 is "B" and 99 is "E".
    for (int threshold = step; threshold < score; threshold += step) ++letter;
    return std::string(1, letter);
}

std::string Statistics::GradeTaskProgress(int currentTask) { return std::string(1, char('A' + currentTask)); }
