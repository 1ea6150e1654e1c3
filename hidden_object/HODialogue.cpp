/*
 * Forwards the round's dialogue calls to the manager held by Core, which is looked up again on
 * each call, so no stale pointer is kept. Without Core or a manager the calls do nothing or return
 * false, -1 or 0. Listeners keep the token from SubscribeActions and give it back to
 * UnsubscribeActions.
 */
#include "hidden_object/HODialogue.h"

#include "economy/DialogueManager.h"
#include "flow/start/Core.h"

namespace {
DialogueManager* Manager() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->dialogueManager.Get() : nullptr;
}
}  // namespace

namespace HODialogue {
void Raise(const std::string& eventName) {
    if (DialogueManager* m = Manager()) m->DialogueEvent.Raise(eventName);
}
bool IsShowing() {
    DialogueManager* m = Manager();
    return m && m->IsShowing();
}
int CurrentDialogueId() {
    DialogueManager* m = Manager();
    return m ? m->currentDialogueId : -1;
}
bool CheckForAvailableTutorial() {
    DialogueManager* m = Manager();
    return m && m->CheckForAvailableTutorial(false);
}
void ShowFromCode(int dialogueId) {
    DialogueManager* m = Manager();
    if (m && !m->IsDialogueShown(dialogueId)) m->ShowDialogue(dialogueId, 0, false);
}
int SubscribeActions(std::function<void(const std::string&)> listener) {
    DialogueManager* m = Manager();
    return m ? int(m->DialogueActionEvent.Subscribe(std::move(listener))) : 0;
}
void UnsubscribeActions(int token) {
    // A token of 0 stands for no subscription and is ignored.
    if (DialogueManager* m = Manager(); m && token) m->DialogueActionEvent.Unsubscribe(token);
}
}  // namespace HODialogue
