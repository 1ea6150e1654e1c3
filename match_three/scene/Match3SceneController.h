#pragma once
// The controller of the match-three scene (tag "GameController"): it starts
// the core, opens the pause window on the back key, carries out the
// tutorial's dialogue actions and, for developers, the cheat buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace match_three {

class M3TutorialManager;

class Match3SceneController : public engine::ComponentOf<Match3SceneController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "Match3SceneController";

    Match3SceneController() = default;
    Match3SceneController(const Match3SceneController&) = delete;
    Match3SceneController& operator=(const Match3SceneController&) = delete;

    engine::Handle<M3TutorialManager> m3TutManager;

    void PauseGame();
    void OnButtonClick(const std::string& name) override;
    void OnCheatButtonClick(const std::string& name);
    void OnDialogueEventTriggered(const std::string& name);
    void OnDialogueActionTriggered(const std::string& name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int eventToken = -1, actionToken = -1;
};

// The cheat buttons' parent hands their clicks to the controller.
class Match3CheatButtons : public engine::ComponentOf<Match3CheatButtons>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "Match3CheatButtons";
    engine::Handle<Match3SceneController> controller;
    void OnButtonClick(const std::string& name) override {
        if (Match3SceneController* c = controller.Get()) c->OnCheatButtonClick(name);
    }
};

}  // namespace match_three
