/*
 * Empties a full card before calling pay, so a save inside that call already holds the reset.
 */
#include "economy/StampCard.h"

#include "core/player/PlayerData.h"

bool RedeemStampCard(PlayerData& record, const std::function<void(double coins)>& pay) {
    if (!CanRedeemStampCard(record.stampLogo)) return false;
    record.stampLogo = 0;
    record.hasClaimedLogo = true;
    if (pay) pay(kStampCardCoins);
    return true;
}
