#include "hidden_object/HORoundLevel.h"

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/LevelingManager.h"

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
    if (PlayerData* record = SaveManager::playerData()) record->totalCoins += amount;
}

}  // namespace HORoundLevel
