#include "hidden_object/HORoundLevel.h"

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/LevelingManager.h"

namespace HORoundLevel {

float LevelTime() { return 100; }

void IncreaseLevelPlayed() {
    if (PlayerData* record = SaveManager::playerData()) ++record->currentLevelPlayed;
}

void PlayNextLevel() { LevelingManager::PlayNextLevel(); }

}  // namespace HORoundLevel

namespace HORoundLevel {

bool PaysCoins() { return true; }

void GrantCoins(double amount) {
    if (PlayerData* record = SaveManager::playerData()) record->totalCoins += amount;
}

}  // namespace HORoundLevel
