/*
 * Runs the coin counter on top of GlobalPanelBase: after the base has handled a change, the coin
 * hook is told, and adding also plays a sound and reports to an achievement. Reads go straight to
 * the player record. TrySubtract is the checked way to charge, since Subtract does not compare the
 * amount with the balance.
 */
#include "economy/CoinsManager.h"

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/AchievementsManager.h"
#include "economy/counters/CounterHooks.h"
#include "economy/counters/CounterMath.h"
#include "engine/audio/SoundManager.h"
#include "engine/localization/Localization.h"
#include "engine/services/Random.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

void CoinsManager::Add(double amount, bool useAnimation, engine::Vector2 fromPosition) {
    GlobalPanelBase::Add(amount, useAnimation, fromPosition);
    engine::SoundManager::Instance().PlaySoundFromGroup(kSoundGroup, engine::Random::Shared().Range(0, 1));
    CounterHooks::CoinsChanged();
    // Only the global counter reports the gain, and through the AchievementID overload, so gains
    // in the first two levels do not count.
    if (isGlobal) {
        Core* core = Singleton<Core>::Instance();
        if (core && core->achievementsManager)
            core->achievementsManager->IncreaseCounter(AchievementID::LITTLE_SUCCESS, CounterMath::SaturateInt(amount));
    }
}

void CoinsManager::Subtract(double amount, bool useAnimation) {
    GlobalPanelBase::Subtract(amount, useAnimation);
    CounterHooks::CoinsChanged();
}

double CoinsManager::GetValue() const {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->totalCoins : 0;
}

std::string CoinsManager::GetValueText() const { return Utilities::AddCommas(GetValue()); }

bool CoinsManager::TrySubtract(double amount, bool useAnimation) {
    // Paying with the exact balance is allowed: 50 coins cover a price of 50. Without a record the
    // balance reads 0, so a positive price is refused.
    if (amount <= GetValue()) {
        Subtract(amount, useAnimation);
        return true;
    }
    ShowNotEnoughInfo(false);
    return false;
}

void CoinsManager::ShowNotEnoughInfo(bool) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    const engine::Localization& texts = engine::Localization::Instance();
    WindowManager::Action ok;
    // OK closes all windows only if the purchase window is active at this moment; otherwise the
    // action stays empty.
    if (windows->IsWindowCurrentlyActive("WBuyAmulet"))
        ok = [] {
            // Looked up again when OK is pressed, as the manager may be gone by then.
            if (WindowManager* w = WindowManager::Instance()) w->CloseAllWindow();
        };
    windows->ShowInfo(texts.Translate("enable_money_info"), texts.Translate("not_enough_money"), "OK", ok, true, {},
                      false, true, true);
}
