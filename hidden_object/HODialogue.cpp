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
}  // namespace HODialogue
