#pragma once
// The title scene: greets the player by name, shows the flag of the current
// language and leads on to play, the name, settings, language, achievements
// and credits windows; the back key asks whether to quit.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class EnvelopeController;
class WChangeName;

class TitleSceneController : public engine::ComponentOf<TitleSceneController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "TitleSceneController";
    // The title's sprite sheet (the manifest "Art/title.txt").
    static constexpr const char* TitleSheet = "title";

    TitleSceneController() = default;
    TitleSceneController(const TitleSceneController&) = delete;
    TitleSceneController& operator=(const TitleSceneController&) = delete;

    std::map<std::string, engine::Sprite> titleAtlas;
    engine::Handle<engine::Text> playerNameTMP;
    engine::Handle<engine::GameObject> languageButton;  // may be absent
    engine::Handle<EnvelopeController> envelopeController;
    engine::Handle<engine::GameObject> gameTitle;
    engine::Handle<WChangeName> tmpWindow;

    void OnButtonClicked(const std::string& btnName);
    // The hidden cheat button has a listener of its own and makes no sound.
    void OnButtonClick(const std::string& buttonName) override {
        if (buttonName != "cheat") OnButtonClicked(buttonName);
    }
    void UpdateView();
    void OnCheatButtonClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnPlay();
    void OpenChangeName();
    void AskMoreGames();
    engine::EventChannel<const std::string&>::Token languageToken = 0;
};
