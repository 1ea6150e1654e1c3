/*
 * Answers ad queries from the player's save record and copes with its absence.
 */
#include "flow/ads/WrapperClass.h"

#include "core/save/SaveManager.h"
#include "ui/WindowManager.h"

bool WrapperClass::IsAdReady(AdsID, AdsTarget) { return false; }

bool WrapperClass::disableAllAds() {
    const PlayerData* record = SaveManager::playerData();
    // No record counts as disabled. Levels 0 and 1 return true; from 2 on the switch decides.
    if (!record || record->currentLevelPlayed < ADS_STARTING_LEVEL) return true;
    return disableAllAdsSwitch;
}

int32_t WrapperClass::AdsShowedCount(AdsTarget target) {
    const PlayerData* record = SaveManager::playerData();
    // A negative target becomes a huge index, which the size check rejects.
    const auto index = static_cast<std::size_t>(target);
    if (!record || !record->limitAdsBonusCounter || index >= record->limitAdsBonusCounter->size()) return 0;
    return (*record->limitAdsBonusCounter)[index];
}

void WrapperClass::OnWindowOpened(engine::GameObject*) {
    if (windowOpenedToken == 0) return;
    if (WindowManager* windows = WindowManager::Instance()) windows->OnWindowOpened.Unsubscribe(windowOpenedToken);
    // Zero marks it as detached, so a second call does nothing.
    windowOpenedToken = 0;
}
