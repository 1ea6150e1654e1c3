#pragma once
// The stamp card ("Decor/WStamp"): five stamps, one for each studio logo
// found in a round; a full card is redeemed for 250 coins. The ad double
// stays hidden (no ad is ever ready).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WStamp : public engine::ComponentOf<WStamp>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WStamp";
    static constexpr float kDropSeconds = 0.7f;
    static constexpr float kDropHeight = 100;

    engine::Handle<engine::Transform> stampContainer;  // children "Logo1" to "Logo5"
    engine::Handle<engine::Button> redeemButton;
    engine::Handle<engine::Button> doubleButton;
    engine::Handle<engine::Button> closeButton;
    double bonusCoins = 0;

    // The card is shown when the window starts and each time it is shown
    // again (the template builds it active, before its stamps exist).
    void Start() override;
    void OnEnable() override;
    void OnButtonClick(const std::string& name) override;
    void OnButtonClicked(const std::string& buttonName);
    // 0 to 5 shows that many stamps dropping in; a negative number lets the
    // stamps vanish from Logo5 to Logo1.
    void UpdateLogoCollected(int numberOfStamps);
    void OnBonusGranted();

private:
    bool started = false;
    void ShowCard();
    void Redeem();
    engine::GameObject* Logo(int i) const;
    int ChildCount() const;
};
