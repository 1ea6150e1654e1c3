/*
 * Derives the end-of-round figures from a finished tally, without changing it. Results uses
 * AverageSatisfaction for its satisfaction figure; decorOnly and eventItemDrop keep their defaults
 * here.
 */
#include "hidden_object/rules/HOLevelEnd.h"

#include <algorithm>
#include <cmath>

float HOLevelEnd::AverageSatisfaction(const HORoundTally& tally) {
    // A round that served nobody averages 0 instead of dividing by zero.
    return tally.customersServed > 0 ? tally.totalSatisfaction / static_cast<float>(tally.customersServed) : 0.0f;
}

Windows::HO::WLevelCompleteData HOLevelEnd::Results(const HORoundTally& tally) {
    Windows::HO::WLevelCompleteData data;
    data.custServed = tally.customersServed;
    data.goalTarget = tally.allItemsTo1Customer ? 1 : tally.listedCount;
    // The cast drops the fraction: an average of 86.9 shows as 86.
    data.satisfaction = static_cast<int>(AverageSatisfaction(tally));
    bool noTimeBonus = tally.mode == HOGameMode::Express || tally.oneByOneMode;
    // Each second left is worth 0.4, rounded down: 33 seconds give 13.2, so 13. The max keeps a
    // clock that ran below zero from giving a negative bonus.
    data.timeBonus = noTimeBonus ? 0.0 : std::max(0.0, std::floor(static_cast<double>(tally.timeLeft) * 0.4));
    data.itemsFound = tally.itemsFound;
    data.totalCoinsScattered = tally.numberOfCoinsShowed;
    data.coinsFound = tally.coinScatteredFound;
    data.logoFound = tally.quillmothLogoFound;
    data.moneyGot = tally.moneyGot;
    data.moneyFromItem = tally.moneyGotFromCoins;
    data.zoomUsed = tally.zoomUsed;
    data.helperCalled = tally.helperCalled;
    return data;
}

HOLevelEndAchievements HOLevelEnd::Achievements(const HORoundTally& tally) {
    HOLevelEndAchievements counts;
    counts.coinHunter = tally.coinScatteredFound;
    // With a single customer taking everything, the items found stand in for customers served.
    counts.merchant = tally.allItemsTo1Customer ? tally.itemsFound : tally.customersServed;
    counts.excellentService = tally.customersServed;
    return counts;
}
