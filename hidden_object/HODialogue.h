#pragma once
// The round's reach into the dialogue player: events it reports, the
// tutorial it asks for, the actions it carries out and whether a line is on
// screen. Nothing happens without a dialogue manager.
#include <functional>
#include <string>

namespace HODialogue {
void Raise(const std::string& eventName);
bool IsShowing();
int CurrentDialogueId();
// Starts the first tutorial that may run now; false when none started.
bool CheckForAvailableTutorial();
// Starts an event that the round starts itself (its requirement is
// "CHECK_FROM_CODE"), unless it was shown before.
void ShowFromCode(int dialogueId);
// The pressed buttons' actions; 0 when there is no dialogue manager.
int SubscribeActions(std::function<void(const std::string&)> listener);
void UnsubscribeActions(int token);
}  // namespace HODialogue
