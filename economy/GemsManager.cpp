/*
 * Reads the gem total from the player record and guards spending. TrySubtract charges through the
 * base class's Subtract only when the balance covers the amount, and tells the caller which way it
 * went. With no record the total is 0, so a positive price is refused.
 */
#include "economy/GemsManager.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/localization/Localization.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

int GemsManager::GetValue() const {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->totalGems : 0;
}

std::string GemsManager::GetValueText() const { return Utilities::AddCommas(GetValue()); }

bool GemsManager::TrySubtract(int amount, bool useAnimation) {
    // An exact balance is enough: 5 gems pay a price of 5.
    if (GetValue() >= amount) {
        Subtract(amount, useAnimation);
        return true;
    }
    // The shop would open here once it sells gems; until then nothing does.
    ShowBuyShop();
    return false;
}

void GemsManager::ShowNotEnoughInfo() {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    const engine::Localization& texts = engine::Localization::Instance();
    windows->ShowWindow("AllScene/WInfo",
                        std::string(texts.Translate("not_enough_gem") + "|" + texts.Translate("not_enough_gem_info")));
}
