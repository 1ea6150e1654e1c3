/*
 * Shows the mute flags of the player record as icons and changes them on request. Each switch
 * updates the record, its icon and the sound manager together and then asks for a save, so the
 * three stay in agreement. Leaving for the title and resetting both go through LoadTitle, the
 * reset after a confirmation.
 */
#include "game/title/WSettings.h"

#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "game/title/TitleActions.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

namespace {
// Does nothing when there is no Core instance.
void LoadTitle(bool usingLoadScreen) {
    if (Core* core = Singleton<Core>::Instance()) core->LoadScene(SceneID::TitleScene, {}, {}, usingLoadScreen, false);
}
}  // namespace

void WSettings::Start() {
    const PlayerData& record = TitleRecord();
    if (engine::GameObject* icon = musicIcon.Get()) icon->SetActive(!record.muteMusic);
    if (engine::GameObject* icon = soundIcon.Get()) icon->SetActive(!record.muteSound);
    const bool inDecor = IsDecorSceneActive();
    if (engine::GameObject* button = main_menu.Get()) button->SetActive(inDecor);
    // Alone, the reset button moves to the middle of the row.
    if (engine::GameObject* reset = gameObject()->Find("ActionButtons/reset"); reset && !inDecor)
        reset->rectTransform()->anchoredPosition = {0, reset->rectTransform()->anchoredPosition.y};
}

void WSettings::OnButtonClicked(const std::string& name) {
    PlayButtonClick();
    PlayerData& record = TitleRecord();
    engine::SoundManager& sound = engine::SoundManager::Instance();
    if (name == "music") {
        // Flipped first, since the icon and the sound manager take the new value: from unmuted,
        // muteMusic becomes true, the icon is hidden and the music is muted.
        record.muteMusic = !record.muteMusic;
        if (engine::GameObject* icon = musicIcon.Get()) icon->SetActive(!record.muteMusic);
        sound.SetMusicMuted(record.muteMusic);
        RequestTitleSave();
    } else if (name == "sound") {
        record.muteSound = !record.muteSound;
        if (engine::GameObject* icon = soundIcon.Get()) icon->SetActive(!record.muteSound);
        sound.SetSoundMuted(record.muteSound);
        RequestTitleSave();
    } else if (name == "main_menu") {
        LoadTitle(true);
    } else if (name == "reset") {
        AskReset();
    }
}

void WSettings::AskReset() {
    const engine::Localization& texts = engine::Localization::Instance();
    ShowInfoWindow(texts.Translate("reset_game_confirmation_text"), texts.Translate("reset_game"), texts.Translate("ok"),
                   [] {
                       SaveManager::ResetGame(TitleRecord());
                       RequestTitleSave();
                       LoadTitle(false);
                   });
}
