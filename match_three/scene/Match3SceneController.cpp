/*
 * Turns button clicks, the back key and dialogue messages into calls on the window manager, the
 * core and the running level. Awake initialises the core, OnEnable subscribes to the dialogue
 * manager's two events and OnDisable gives the tokens back. The "make_a_match" action lets touches
 * reach the board and the later "items_matched" event takes that away again, so the two handlers
 * share the level's gameFieldUnblockable flag and the core's unblockable objects.
 */
#include "match_three/scene/Match3SceneController.h"

#include "economy/DialogueManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"
#include "ui/WindowManager.h"

namespace match_three {

namespace {
bool AnyWindowOpen() {
    WindowManager* w = WindowManager::Instance();
    return w && w->currentActiveWindow();
}
DialogueManager* Dialogues() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->dialogueManager.Get() : nullptr;
}
}  // namespace

void Match3SceneController::Awake() {
    if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
}

void Match3SceneController::OnEnable() {
    DialogueManager* d = Dialogues();
    if (!d) return;
    // The callbacks hold a handle instead of this, so a call that comes when the controller is
    // gone finds null and does nothing.
    engine::Handle<Match3SceneController> self(this);
    eventToken = d->DialogueEvent.Subscribe([self](const std::string& name) {
        if (Match3SceneController* c = self.Get()) c->OnDialogueEventTriggered(name);
    });
    actionToken = d->DialogueActionEvent.Subscribe([self](const std::string& name) {
        if (Match3SceneController* c = self.Get()) c->OnDialogueActionTriggered(name);
    });
}

void Match3SceneController::OnDisable() {
    // While quitting, this returns before it asks for the core or the dialogue manager.
    if (Core::isQuitting) return;
    if (DialogueManager* d = Dialogues()) {
        // A token still at -1 means OnEnable made no subscription, as when there was no dialogue
        // manager yet.
        if (eventToken >= 0) d->DialogueEvent.Unsubscribe(eventToken);
        if (actionToken >= 0) d->DialogueActionEvent.Unsubscribe(actionToken);
    }
    // Reset so that a second OnDisable can't give the same token back twice.
    eventToken = actionToken = -1;
}

void Match3SceneController::Update() {
    Core* core = Singleton<Core>::Instance();
    if (core && core->blockInput) return;
    // With a window already active the key is left alone here, so a second pause window is not
    // stacked on top.
    if (engine::Input::GetBackKeyDown() && !AnyWindowOpen()) PauseGame();
}

void Match3SceneController::PauseGame() {
    if (WindowManager* w = WindowManager::Instance()) w->ShowWindow("AllScene/WPauseGame", {}, false);
}

void Match3SceneController::OnButtonClick(const std::string& name) {
    engine::SoundManager::Instance().PlaySound("button_click");
    if (name == "pause") {
        PauseGame();
    } else if (name == "info") {
        if (WindowManager* w = WindowManager::Instance()) w->ShowWindow("M3/WBoosterInfo", {}, false);
    }
}

void Match3SceneController::OnCheatButtonClick(const std::string& name) {
    if (!Settings::cheatActivate || AnyWindowOpen()) return;
    LevelManager* level = LevelManager::THIS.Get();
    if (!level) return;
    engine::SoundManager::Instance().PlaySound("button_click");
    if (name == "skip_level") {
        // The board and the level each take a status of their own, so both are told of the win.
        level->GetBoard().SetGameStatus(GameState::Win);
        level->SetGameStatus(GameState::Win);
    } else if (name == "decrease_move") {
        level->GetBoard().Limit -= 10;
    } else if (name == "increase_move") {
        level->GetBoard().Limit += 10;
    }
}

void Match3SceneController::OnDialogueEventTriggered(const std::string& name) {
    if (name != "items_matched") return;
    LevelManager* level = LevelManager::THIS.Get();
    if (!level) return;
    // Undoes both halves of "make_a_match": the flag is cleared first, and the board is then
    // removed from the unblockable objects if the view and the core exist.
    level->gameFieldUnblockable = false;
    Core* core = Singleton<Core>::Instance();
    if (BoardView* v = level->view.Get(); v && core) core->RemoveUnblockableObject(v->gameObject());
}

void Match3SceneController::OnDialogueActionTriggered(const std::string& name) {
    if (name == "make_a_match") {
        LevelManager* level = LevelManager::THIS.Get();
        if (!level) return;
        level->ForcedSearch();
        if (M3TutorialManager* t = m3TutManager.Get()) t->CheckNewTarget();
        level->gameFieldUnblockable = true;
        // The board is drawn on the canvas, so its touches must pass the blocker.
        Core* core = Singleton<Core>::Instance();
        if (BoardView* v = level->view.Get(); v && core) core->SetUnblockableObject(v->gameObject());
    } else if (name == "unblock") {
        if (Core* core = Singleton<Core>::Instance()) {
            // Drops every unblockable object, not just the board, and lifts the block itself,
            // whether or not "items_matched" ever came.
            core->ClearUnblockableObjects();
            core->blockInput = false;
        }
    }
}

}  // namespace match_three
