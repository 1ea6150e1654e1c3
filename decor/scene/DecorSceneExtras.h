#pragma once
// The house's further buttons beside the ones its controller binds: the
// stamp card and the craft recipes in the top bar, and the developer's coin
// cheat, shown only while the cheat switch is on. Announcements reach the
// house's buttons through the message "OnButtonClicked" on the controller's
// object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}
class DecorSceneController;

// The hidden developer button: 5000 coins, flying in, while
// Settings::cheatActivate is on and no window is open.
class DecorCheatButton : public engine::ComponentOf<DecorCheatButton>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DecorCheatButton";
    static constexpr double kCheatCoins = 5000;

    void OnCheatButtonClick();
    void OnButtonClick(const std::string&) override { OnCheatButtonClick(); }
};

// Beside the controller: takes the announcements' button clicks and shows
// the cheat button only to developers who switched the cheats on.
class DecorSceneExtras : public engine::ComponentOf<DecorSceneExtras> {
public:
    static constexpr const char* kTypeName = "DecorSceneExtras";

    engine::Handle<DecorSceneController> scene;
    engine::Handle<engine::GameObject> cheatButton;

    void Awake() override;
    void Update() override;
};

// A round wooden button with an icon, the look of the house's buttons; its
// object name is the name its click reaches the controller with.
engine::GameObject* DecorIconButton(engine::GameObject* parent, const std::string& name, const std::string& icon,
                                    engine::Vector2 position, float size = 72);

// Adds the stamp and craft buttons to the top bar and the cheat button, and
// the extras component to the controller's object.
void BuildDecorSceneExtras(engine::GameObject* controllerObject, engine::GameObject* topPanel,
                           DecorSceneController* scene);
