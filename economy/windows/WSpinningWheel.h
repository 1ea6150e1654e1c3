#pragma once
// The daily spin window ("Decor/WSpinningWheel"): twelve prizes on eighteen
// slots, one free spin a day. The prize is paid when it is drawn, in the
// same save as the used spin, so a lost connection or a quit during the
// seven-second spin cannot lose it; the wheel only shows where it lands.
#include <functional>
#include <string>

#include "economy/daily/SpinWheelRules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}
class WheelSpinner;

class WSpinningWheel : public engine::ComponentOf<WSpinningWheel>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WSpinningWheel";

    // The draw's random source; empty: the shared engine random.
    static inline SpinWheelRules::RandomBelow random;

    engine::Handle<engine::GameObject> prizeText;  // the label template, one clone per slot
    engine::Handle<engine::GameObject> timeLeftText;
    engine::Handle<WheelSpinner> wheel;
    engine::Handle<engine::Button> spinButton;
    engine::Handle<engine::Button> closeButton;
    bool isSpinning = false;
    int itemNumber = -1;

    void Start() override;
    void Update() override;
    void OnButtonClick(const std::string& name) override;
    void CheckAds();
    void UpdateTimeLeft();
    // "2000 Money" -> the grouped number and the icon of "money".
    static std::string PrizeLabel(const std::string& text);

private:
    void Spin();
    void OnSpinEnded();
    void SetClosable(bool closable);
    bool offlineHandled = false;
};
