// The round's developer cheats: keys and the two hidden buttons. They do
// nothing unless this is a development build with the cheat switch on.
#include "economy/AmuletsManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HiddenObjectSceneController.h"
#include "hidden_object/TimerManager.h"
#include "ui/WindowManager.h"

namespace {
bool CheatsOn() { return Settings::developmentBuild && Settings::cheatActivate; }
}  // namespace

// Each pressed key is translated by HODevCheats::ForKey, and a match goes on to
// OnCheatButtonClick, so keys pass the same window check, sound and log as the on-screen buttons.
void HiddenObjectSceneController::CheatKeys(bool inputBlocked) {
    if (!CheatsOn()) return;
    // The amulets key works also while input is blocked (during a tutorial).
    for (const char* key : {"tab", "space", "a"}) {
        // Wrapping the key in a string_view compares characters; comparing the two char pointers
        // directly would compare addresses.
        if (inputBlocked && std::string_view(key) != "a") continue;
        if (engine::Input::GetKeyDown(key))
            if (std::optional<std::string> cheat = HODevCheats::ForKey(key)) OnCheatButtonClick(*cheat);
    }
}

void HiddenObjectSceneController::OnCheatButtonClick(const std::string& name) {
    if (!CheatsOn()) return;
    // While a window is open the cheat is dropped before the sound and the log line, so silence
    // means it was ignored.
    if (WindowManager* w = WindowManager::Instance(); w && w->currentActiveWindow()) return;
    engine::SoundManager::Instance().PlaySound("button_click");
    engine::Log::Info("[HiddenObjectSceneController] cheat " + name);
    if (name == "levelend") {
        LevelEnded();
    } else if (name == "getHOitem") {
        if (HOSystem* s = hoSystem.Get()) s->AutoClickCorrectItem();
    } else if (name == "addamulets") {
        Core* core = Singleton<Core>::Instance();
        if (!core || !core->amuletsManager) return;
        for (AmuletID id : {AmuletID::Magnet, AmuletID::Binoculars, AmuletID::Magnifier})
            core->amuletsManager->AddAmuletCount(id, 1);
        // Runs once after all three amulets have been raised by one, so the refresh sees the final
        // counts.
        OnHintCountChanged();
    } else if (name == "minus" || name == "plus") {
        // Both names feed the same tap counter, and a press goes further only when Tap() returns
        // true; the name of that last press then decides. "plus" ends the round directly, "minus"
        // only resets the timer.
        if (!cheats.Tap()) return;
        if (name == "plus") {
            LevelEnded();
        } else if (TimerManager* t = timerManager.Get()) {
            t->timer.ResetTimer(0.15f);
        }
    }
}
