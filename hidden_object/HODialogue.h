#pragma once
// The round's reach into the dialogue player: events it reports and whether
// a line is on screen. Nothing happens without a dialogue manager.
#include <string>

namespace HODialogue {
void Raise(const std::string& eventName);
bool IsShowing();
int CurrentDialogueId();
}  // namespace HODialogue
