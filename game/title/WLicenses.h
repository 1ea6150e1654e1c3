#pragma once
// The notices of the libraries and fonts the game is built with.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

class WLicenses : public engine::ComponentOf<WLicenses>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WLicenses";
    engine::Handle<engine::ScrollRect> scrollRect;
    // Only the click; the window closes through its window controller.
    void OnButtonClick(const std::string&) override;
};
