#pragma once
// The helper-offer window ("AllScene/WHelper"): an offer of help that the
// rewarded ad's reward accepts; closing it declines. Callers open it only
// when an ad is ready, which on this build it never is.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/WHelperData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WHelper : public engine::ComponentOf<WHelper>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WHelper";
    static constexpr float kPictureBox = 100;

    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Image> itemImage;
    WHelperData data;

    void Awake() override;
    void InitWithData(const WHelperData& record);
    void OnButtonClick(const std::string& btnName) override;
    void OnWindowClosed();
    void OnBonusGranted();
};
