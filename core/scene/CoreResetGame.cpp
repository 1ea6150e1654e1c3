// Core.ResetGame: a new (or a given) record in place of the current one.
#include "core/save/SaveManager.h"
#include "core/start/Core.h"

void Core::ResetGame(std::unique_ptr<PlayerData> playerData, std::function<void()> afterResetAction) {
    // The player's own settings outlive a reset.
    const PlayerData* current = SaveManager::playerData();
    const bool muteMusic = current->muteMusic;
    const bool muteSound = current->muteSound;
    const bool isWindowed = current->isWindowed;
    const bool disableCustomCursor = current->disableCustomCursor;
    const RecordText playerName = current->playerName;

    SaveManager::DeleteSaveGame("playerData");
    SaveManager::Init(std::move(playerData));

    PlayerData* installed = SaveManager::playerData();
    installed->muteMusic = muteMusic;
    installed->muteSound = muteSound;
    installed->isWindowed = isWindowed;
    installed->disableCustomCursor = disableCustomCursor;
    installed->playerName = playerName;
    installed->nameChangeOffered = true;
    SaveManager::SaveGame(true, false, false);
    if (afterResetAction) afterResetAction();
}
