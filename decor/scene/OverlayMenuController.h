#pragma once
// The house's main menu, shown over the room when the game comes from the
// title: greets the player by name and starts the game.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}  // namespace engine
class DecorSceneController;

class OverlayMenuController : public engine::ComponentOf<OverlayMenuController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "OverlayMenuController";

    engine::Handle<engine::Text> welcomeText;
    engine::Handle<DecorSceneController> decorSceneController;

    void Start() override { UpdateText(); }
    // The name window may change the name while the menu waits under it.
    void Update() override;
    void UpdateText();
    void OnButtonClick(const std::string& buttonName) override { OnButtonClicked(buttonName); }
    void OnButtonClicked(const std::string& btnName);
    void StartGame();

private:
    std::string shownName;
    bool closing = false;
};
