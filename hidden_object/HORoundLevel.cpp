/*
 * Passes the round's requests on to the level manager and its coins to the coin counter; story
 * levels take their time from the manager, every other mode gets 100.
 */
#include "hidden_object/HORoundLevel.h"

#include "economy/CoinsManager.h"
#include "economy/LevelingManager.h"
#include "flow/start/Core.h"

namespace HORoundLevel {

float LevelTime() {
    return LevelingManager::levelMode == LevelingManager::LevelMode::Story ? float(LevelingManager::GetLevelTime()) : 100.0f;
}

void IncreaseLevelPlayed() { LevelingManager::IncreaseLevelPlayed(); }

void PlayNextLevel() { LevelingManager::PlayNextLevel(); }

bool PaysCoins() {
    return LevelingManager::levelMode == LevelingManager::LevelMode::Story ||
           LevelingManager::levelMode == LevelingManager::LevelMode::Event;
}

void GrantCoins(double amount) {
    // The counter pays: the floating text, the flying coins and the save.
    Core* core = Core::alreadyInit && !Core::isQuitting ? Singleton<Core>::Instance() : nullptr;
    // With no initialised core, a quitting one, or no counter, the amount is dropped silently.
    if (CoinsManager* coins = core ? core->coinsManager.Get() : nullptr) coins->Add(amount, true, {});
}

}  // namespace HORoundLevel
