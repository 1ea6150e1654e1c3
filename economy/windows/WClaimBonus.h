#pragma once
// The bonus-claim window ("AllScene/WClaimBonus"): hands out one
// level-progress gift of the round's results window. The claimed state lives
// with the results window, which connects `giftClaimed`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/WClaimBonusData.h"

namespace engine {
class Text;
}

class WClaimBonus : public engine::ComponentOf<WClaimBonus>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WClaimBonus";

    // Marks gift `index` of the results window claimed and refreshes its
    // icons when a results window is open. Empty: nothing to tell.
    static inline std::function<void(int index)> giftClaimed;

    WClaimBonusData data;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Button> bonusButton;
    engine::Handle<engine::Button> actionButton;
    engine::Handle<engine::Button> closeButton;
    bool claimed = false;

    void Awake() override;
    void InitWithData(const WClaimBonusData& record);
    void OnButtonClick(const std::string& name) override;
    void RewardGranted();

private:
    void Claim();
    void Grant() const;
};
