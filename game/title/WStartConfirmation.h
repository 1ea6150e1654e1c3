#pragma once
// For a returning player: start a new game or continue in the decor scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class WStartConfirmation : public engine::ComponentOf<WStartConfirmation>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WStartConfirmation";
    WStartConfirmation() = default;
    WStartConfirmation(const WStartConfirmation&) = delete;
    WStartConfirmation& operator=(const WStartConfirmation&) = delete;

    engine::Handle<engine::Text> levelCompleteText;
    engine::Handle<engine::Text> coinsOwnedText;
    engine::Handle<engine::Button> newGameBtn;
    engine::Handle<engine::Button> continueBtn;

    void Start() override;
    void OnButtonClicked(const std::string& name);
    // Its buttons reach it through their own listeners, not by name.
    void OnButtonClick(const std::string&) override {}
};
