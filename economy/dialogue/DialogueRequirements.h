#pragma once
// The requirement key the tutorial owns: "dialogue_shown:N" passes once
// event N has been shown.
void RegisterDialogueRequirements();
