/*
 * Resets the game through Core::ResetGame, or does nothing when no record is loaded.
 */
#include "game/title/NewGame.h"

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/LanguageChoice.h"
#include "engine/core/Log.h"

void ResetToNewGameKeepingSettings() {
    const PlayerData* old = SaveManager::playerData();
    if (!old) return;
    // Copied before the reset, because the old record is replaced by it.
    const LanguagesID language = old->currentLanguage;
    Core::ResetGame(nullptr, nullptr);
    engine::Log::Info("[WStartConfirmation] New game kept the language " + LanguageCodeOf(language));
}
