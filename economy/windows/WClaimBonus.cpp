/*
 * Shows one gift list with its description and pays it out once. InitWithData, reached by message,
 * fills the texts and offers only the action button; a "claim" click leads through Claim to Grant,
 * then tells giftClaimed and swaps the action button for the close button. The claimed flag ties
 * these together: it is cleared with each new record and set before paying.
 */
#include "economy/windows/WClaimBonus.h"

#include <any>
#include <stdexcept>

#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"
#include "economy/ClaimBonusTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void WClaimBonus::Awake() {
    // The pointer form of any_cast yields null for another type instead of throwing, so a message
    // with the wrong payload leaves the window as it was.
    RegisterMessage("InitWithData", [this](const std::any& value) {
        if (const auto* record = std::any_cast<WClaimBonusData>(&value)) InitWithData(*record);
    });
}

void WClaimBonus::InitWithData(const WClaimBonusData& record) {
    data = record;
    claimed = false;
    const std::string info = engine::Localization::Instance().Translate("reward_completelevel_info");
    DialogKit::SetFixedText(descText.Get(), ClaimBonusDescription(info, data.levelReq));
    DialogKit::SetFixedText(rewardText.Get(),
                            ClaimBonusRewardText(data.giftList, [](const std::string& name) { return Utilities::GetIcon(name); },
                                                 [](int n) { return Utilities::AddCommas(n); }));
    SetShown(bonusButton, false);
    SetShown(closeButton, false);
    SetShown(actionButton, true);
}

void WClaimBonus::OnButtonClick(const std::string& name) {
    WindowManager* windows = WindowManager::Instance();
    if (windows) windows->services.PlaySound("button_click");
    if (name == "claim") {
        Claim();
    } else if (name == "close") {
        if (windows) windows->CloseActiveWindow(true);
    }
}

void WClaimBonus::Grant() const {
    for (const std::string& gift : data.giftList) {
        // Each gift has its own try, so one that cannot be parsed or added is logged and the rest
        // are still paid.
        try {
            Utilities::AddRegular(Utilities::ParseRegular(gift, ParseRegularFormat::NormalWithAmount), true, {0, 0});
        } catch (const std::exception& e) {
            engine::Log::Error("[WClaimBonus] Gift " + gift + " not granted: " + e.what());
        }
    }
}

void WClaimBonus::Claim() {
    // A second tap while the close button fades in must not pay twice.
    if (claimed) return;
    claimed = true;
    Grant();
    if (giftClaimed) giftClaimed(data.index);
    SetShown(actionButton, false);
    SetShown(closeButton, true);
    // The ad bonus would show here when an ad were ready; none ever is.
    SetShown(bonusButton, false);
}

// Pays the whole list a second time on top of Claim, which is why claimed is not consulted.
void WClaimBonus::RewardGranted() {
    Grant();
    SetShown(bonusButton, false);
}
