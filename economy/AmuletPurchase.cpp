/*
 * Builds what the purchase window shows from the booster table and carries out the buy. The button
 * colour is only a snapshot of the coins when the offer is made; BuyAmulet relies on trySubtract
 * for the check at the moment of paying.
 */
#include "economy/AmuletPurchase.h"

#include "content/generated/BoosterData.h"
#include "core/utilities/Utilities.h"
#include "economy/AmuletsManager.h"
#include "engine/core/Log.h"

std::optional<AmuletOffer> MakeAmuletOffer(AmuletID id, const AmuletCoins& coins) {
    for (const BoosterDataRow& row : BoosterData::Instance().Rows) {
        if (row.Idx_ != static_cast<int>(id)) continue;
        AmuletOffer offer;
        offer.id = id;
        offer.sprite = Utilities::TitleCaseToSnakeCase(row.Name_);
        offer.nameKey = row.NameKey_;
        offer.descriptionKey = row.DescriptionKey_;
        offer.price = row.Price_;
        offer.amount = row.Amount_;
        offer.amountText = "x" + std::to_string(row.Amount_);
        offer.buttonSprite = coins.hasAmount && coins.hasAmount(row.Price_) ? "blue_button" : "red_button";
        return offer;
    }
    engine::Log::Error("[WBuyAmulet] No booster row with index " + std::to_string(static_cast<int>(id)));
    return std::nullopt;
}

AmuletBuyResult BuyAmulet(const AmuletOffer& offer, AmuletsManager& amulets, const AmuletCoins& coins) {
    // An empty pack must stop here: AddAmuletCount ignores such an amount, and the coins would
    // already be charged. A price of 0 is allowed.
    if (offer.price < 0 || offer.amount <= 0) return AmuletBuyResult::NoOffer;
    // Charging comes first, so a refused charge adds no amulets.
    if (!coins.trySubtract || !coins.trySubtract(offer.price, true)) return AmuletBuyResult::NotEnough;
    amulets.AddAmuletCount(offer.id, offer.amount);
    return AmuletBuyResult::Bought;
}
