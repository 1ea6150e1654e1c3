#pragma once
// The update window: tells the player a newer version is out and sends them
// to the store page. Below the minimum version it cannot be closed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class WUpdate : public engine::ComponentOf<WUpdate>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WUpdate";
    static constexpr const char* DescKey = "update_desc_playstore";

    engine::Handle<engine::Text> descText;
    engine::Handle<engine::GameObject> closeButton;

    void Start() override;
    void OnButtonClick(const std::string& buttonName) override;
};
