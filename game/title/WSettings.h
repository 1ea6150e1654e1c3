#pragma once
// The settings window shared by the title and the decor scene: music and
// sound switches, back to the title (decor scene only) and reset.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WSettings : public engine::ComponentOf<WSettings>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WSettings";
    WSettings() = default;
    WSettings(const WSettings&) = delete;
    WSettings& operator=(const WSettings&) = delete;

    engine::Handle<engine::GameObject> musicIcon;  // shown while music plays
    engine::Handle<engine::GameObject> soundIcon;  // shown while effects play
    engine::Handle<engine::GameObject> main_menu;

    void Start() override;
    void OnButtonClicked(const std::string& name);
    void OnButtonClick(const std::string& buttonName) override { OnButtonClicked(buttonName); }

private:
    void AskReset();
};
