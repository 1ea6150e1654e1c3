/*
 * Passes round events to their subscribers in the order they were added, with the manager itself
 * as sender, and counts finished rounds.
 */
#include "hidden_object/rules/HOGameplayManager.h"

#include "hidden_object/rules/HOUtilities.h"

int HOGameplayManager::GetHOPlayedCount() const { return HOUtilities::GetHOPlayedCount(); }

void HOGameplayManager::TriggerSceneMasteryStarChangedEvent(int sceneIdx, int masteryStar, int prevMasteryStar) {
    for (auto& handler : MasteryStarAchieved) handler(*this, sceneIdx, masteryStar, prevMasteryStar);
}

void HOGameplayManager::TriggerGlobalMasteryStarChangedEvent(int masteryStar, int prevMasteryStar) {
    for (auto& handler : GlobalMasteryStarAchieved) handler(*this, masteryStar, prevMasteryStar);
}

void HOGameplayManager::AssignPlayResult(const HOGameplayData& data) {
    for (auto& handler : GamePlayed) {
        HOGameplayData copy = data;
        handler(*this, copy);
    }
    // Raised after the handlers have run, so during GamePlayed the count doesn't yet include this
    // round.
    ++sessionPlayCount;
}
