#pragma once
// "Do you really want to leave?" on the title's back key.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

class WConfirmExit : public engine::ComponentOf<WConfirmExit>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WConfirmExit";
    void OnButtonClick(const std::string& btnName) override;
};
