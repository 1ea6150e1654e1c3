/*
 * Runs the main menu over the house: it keeps the greeting in step with the saved name and answers
 * the menu's buttons. Start leads to the name window while the player is still "Guest", and
 * otherwise to StartGame, which either hands over to the house through OnMenuClosed or goes
 * straight into a level. In both cases the menu object is destroyed after a short delay.
 */
#include "decor/scene/OverlayMenuController.h"

#include "core/save/SaveManager.h"
#include "decor/scene/DecorSceneController.h"
#include "economy/LevelingManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "flow/start/SceneID.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/InfoDialogs.h"

namespace {

std::string PlayerName() {
    const PlayerData* record = SaveManager::playerData();
    // "Guest" stands for a missing name and is also what the start button tests, so a player who
    // is really called that is asked for a name again.
    return record && record->playerName ? *record->playerName : "Guest";
}

void OpenWindow(std::string_view name) {
    if (WindowManager* windows = WindowManager::Instance()) windows->ShowWindow(name);
}

}  // namespace

void OverlayMenuController::Update() {
    if (PlayerName() != shownName) UpdateText();
}

void OverlayMenuController::UpdateText() {
    // Stored even when there is no text to fill, otherwise Update would call this again every
    // frame.
    shownName = PlayerName();
    if (engine::Text* text = welcomeText.Get())
        text->SetText(engine::Localization::Instance().Translate("hello") + ", " + shownName + "!");
}

void OverlayMenuController::OnButtonClicked(const std::string& btnName) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (btnName == "start") {
        if (PlayerName() == "Guest") OpenWindow("Title/WChangeName");
        else StartGame();
    } else if (btnName == "change_name") {
        OpenWindow("Title/WChangeName");
    } else if (btnName == "setting") {
        OpenWindow("AllScene/WSettings");
    } else if (btnName == "credit") {
        OpenWindow("Decor/WCredits");
    } else if (btnName == "reset") {
        // Deleting the save alone left a record that the next read crashed
        // on: confirm, then a new game, then the title.
        WindowManager* windows = WindowManager::Instance();
        if (!windows) return;
        const engine::Localization& loc = engine::Localization::Instance();
        // The reset runs only from the confirm callback, and the title loads only from the
        // callback given to ResetGame. The window manager is looked up again there because the
        // answer comes later.
        ShowInfo(*windows, loc.Translate("decor_reset_question"), loc.Translate("decor_reset_title"),
                 loc.Translate("decor_reset_yes"), [] {
                     if (WindowManager* w = WindowManager::Instance()) w->CloseAllWindow();
                     Core::ResetGame(nullptr, [] {
                         if (Core* core = Singleton<Core>::Instance())
                             core->LoadScene(SceneID::TitleScene, {}, {}, true, false);
                     });
                 });
    }
}

void OverlayMenuController::StartGame() {
    // The menu stays up during the delay; without this flag a second tap would schedule another
    // closing and could run OnMenuClosed twice.
    if (closing) return;
    closing = true;
    const PlayerData* record = SaveManager::playerData();
    engine::Handle<OverlayMenuController> self(this);
    if (record && record->currentLevelPlayed != 0) {
        // Copied out of the menu because the callback destroys the menu before it calls the house.
        engine::Handle<DecorSceneController> scene = decorSceneController;
        engine::Tweens::DelayedCall(0.5f, [self, scene] {
            if (OverlayMenuController* menu = self.Get()) engine::GameObject::Destroy(menu->gameObject());
            if (DecorSceneController* house = scene.Get()) house->OnMenuClosed();
        }).SetTarget(gameObject());
        return;
    }
    // With no record or no level played yet, the game starts with a level, and the house's start
    // sequence is not run from here.
    LevelingManager::PlayNextLevel();
    engine::Tweens::DelayedCall(0.35f, [self] {
        if (OverlayMenuController* menu = self.Get()) engine::GameObject::Destroy(menu->gameObject());
    }).SetTarget(gameObject());
}
