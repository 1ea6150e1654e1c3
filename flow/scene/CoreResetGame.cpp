// Core.ResetGame: a new (or a given) record in place of the current one.
#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/LanguageChoice.h"

void Core::ResetGame(std::unique_ptr<PlayerData> playerData, std::function<void()> afterResetAction) {
    // The player's own settings outlive a reset.
    const PlayerData* current = SaveManager::playerData();
    const bool muteMusic = current->muteMusic;
    const bool muteSound = current->muteSound;
    const bool isWindowed = current->isWindowed;
    const bool disableCustomCursor = current->disableCustomCursor;
    const RecordText playerName = current->playerName;
    const LanguagesID language = current->currentLanguage;

    SaveManager::DeleteSaveGame("playerData");
    SaveManager::Init(std::move(playerData));

    PlayerData* installed = SaveManager::playerData();
    installed->muteMusic = muteMusic;
    installed->muteSound = muteSound;
    installed->isWindowed = isWindowed;
    installed->disableCustomCursor = disableCustomCursor;
    installed->playerName = playerName;
    installed->nameChangeOffered = true;
    // A new record starts in English and installing it clears every
    // preference, "language" included: without this the game would switch
    // language on the spot and fall back to the system language at the next
    // start. Also requests the save.
    ApplyPlayerLanguage(language);
    if (afterResetAction) afterResetAction();
}
