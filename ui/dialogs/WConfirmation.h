#pragma once
// The confirmation window "AllScene/WConfirmation": a question with a confirm
// and a decline button. The chosen action runs once the window has closed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/WConfirmationData.h"

namespace engine {
class Text;
}

class WConfirmation : public engine::ComponentOf<WConfirmation>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WConfirmation";

    WConfirmation() = default;
    WConfirmation(const WConfirmation&) = delete;
    WConfirmation& operator=(const WConfirmation&) = delete;

    std::function<void()> confirmAction;
    std::function<void()> declineAction;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> confirmTMP;
    engine::Handle<engine::Text> declineTMP;

    void InitWithData(const WConfirmationData& data);
    void OnButtonClick(const std::string& name) override;
    void Awake() override;
};
