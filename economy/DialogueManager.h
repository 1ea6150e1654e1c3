#pragma once
// The dialogue and tutorial player on the template "AllScene/DialogueManager".
// Seam: the player itself is filled in by the economy work. The two channels
// are real already: every subsystem reports game events ("scene_loaded",
// "window_opened", ...) on DialogueEvent, and dialogue buttons send action
// names on DialogueActionEvent to the scene controllers. Raising either with
// nobody listening is fine.
#include <string>

#include "flow/start/SeamJournal.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"

class DialogueManager : public engine::ComponentOf<DialogueManager> {
public:
    static constexpr const char* kTypeName = "DialogueManager";

    engine::EventChannel<std::string> DialogueEvent{"DialogueManager"};
    engine::EventChannel<std::string> DialogueActionEvent{"DialogueManager"};

    int currentDialogueCounter = -1;
    int currentDialogueId = -1;

    bool IsShowing() const { return currentDialogueId >= 0; }

    void Awake() override {
        currentDialogueCounter = -1;
        currentDialogueId = -1;
        SeamJournal::Record(kTypeName);
    }
};
