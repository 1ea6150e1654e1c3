/*
 * Freezes the game while the pause window is open and applies the player's music, sound and relax
 * settings. Start stops time and, before the first level is completed, swaps in the tutorial
 * guard's dialogue; closing the window or leaving the scene puts the earlier dialogue and saving
 * permission back. The setting buttons change the player record, update their mark and save at
 * once.
 */
#include "core/SaveSwitch.h"
#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/DialogueManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "hidden_object/windows/HOWindows.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace Windows::HO {

namespace {
// Null when there is no core or no dialogue manager, so callers must test the result.
DialogueManager* Dialogues() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->dialogueManager.Get() : nullptr;
}
void Show(const engine::Handle<engine::GameObject>& icon, bool on) {
    if (engine::GameObject* g = icon.Get()) g->SetActive(on);
}
}  // namespace

void WPauseGame::Awake() {
    // Time restarts here, whichever way the window was closed; without this the scene would stay
    // frozen at the zero scale set in Start.
    RegisterMessage("OnWindowClosed", [this](const std::any&) {
        engine::Time::timeScale = 1;
        LeaveTutorial(false);
    });
}

// Acts just when the guard hands back a stored state. The saving permission is restored even if no
// dialogue manager is left to take the dialogue id.
void WPauseGame::LeaveTutorial(bool leavingRound) {
    if (auto restore = tutorial.Leave(leavingRound)) {
        if (DialogueManager* d = Dialogues()) d->currentDialogueId = restore->dialogueId;
        SetSaveDataAllowed(restore->savingAllowed);
    }
}

void WPauseGame::Start() {
    engine::Time::timeScale = 0;
    const PlayerData* record = SaveManager::playerData();
    // A missing record counts as not played, which selects the main menu label and the tutorial
    // branch.
    const bool played = record && record->currentLevelPlayed > 0;
    if (engine::GameObject* b = decorButton.Get())
        if (auto* t = b->GetComponentInChildren<engine::Text>(true))
            DialogKit::SetFixedText(t, engine::Localization::Instance().Translate(played ? "decor" : "mainmenu_btn"));
    // The guard is given the current dialogue and saving permission to keep, and its answer
    // becomes the dialogue during the pause.
    if (!played)
        if (DialogueManager* d = Dialogues()) d->currentDialogueId = tutorial.Enter(d->currentDialogueId, IsSaveDataAllowed());
    // The record stores mutes while the marks mean "on", hence the negation; relaxMode is shown as
    // it is. Without a record the three marks are hidden.
    Show(musicIcon, record && !record->muteMusic);
    Show(soundIcon, record && !record->muteSound);
    Show(relaxIcon, record && record->relaxMode);
}

// "resume" and "decor" work without a player record; the three settings need one and are ignored
// otherwise.
void WPauseGame::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    PlayerData* record = SaveManager::playerData();
    if (name == "resume") {
        if (WindowManager* w = WindowManager::Instance()) w->CloseActiveWindow();
    } else if (name == "decor") {
        // The earlier dialogue and saving permission are put back before the scene change begins.
        LeaveTutorial(true);
        // The same test as in Start, so the destination matches the label on the button.
        const bool played = record && record->currentLevelPlayed > 0;
        if (Core* core = Singleton<Core>::Instance())
            core->LoadScene(played ? SceneID::DecorScene : SceneID::TitleScene, {}, {}, true, false);
    } else if (record && name == "music") {
        record->muteMusic = !record->muteMusic;
        Show(musicIcon, !record->muteMusic);
        engine::SoundManager::Instance().SetMusicMuted(record->muteMusic);
        SaveManager::SaveGame(true, false, false);
    } else if (record && name == "sound") {
        record->muteSound = !record->muteSound;
        Show(soundIcon, !record->muteSound);
        engine::SoundManager::Instance().SetSoundMuted(record->muteSound);
        SaveManager::SaveGame(true, false, false);
    } else if (record && name == "relax") {
        record->relaxMode = !record->relaxMode;
        SaveManager::SaveGame(true, false, false);
        if (HiddenObjectSceneController* c = HiddenObjectSceneController::Current())
            if (TimerManager* t = c->timerManager.Get()) t->timer.paused = t->timer.disabled = record->relaxMode;
        Show(relaxIcon, record->relaxMode);
    }
}

}  // namespace Windows::HO
