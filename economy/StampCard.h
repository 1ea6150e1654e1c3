#pragma once
// The stamp card's rules: five stamps fill it, a full card is redeemed for
// 250 coins and starts over empty.
#include <functional>

struct PlayerData;

inline constexpr int kStampCardSize = 5;
inline constexpr double kStampCardCoins = 250;

// Only a full card redeems (a record may hold more than five after an edit).
inline bool CanRedeemStampCard(int stampLogo) { return stampLogo >= kStampCardSize; }

// Empties the card, marks it redeemed and pays the coins (the payment saves
// the record). False, touching nothing, when the card is not full.
bool RedeemStampCard(PlayerData& record, const std::function<void(double coins)>& pay);
