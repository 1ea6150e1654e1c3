/*
 * Compares a shop row's price with the coins and carries out the purchase. BuyShopRow checks,
 * parses, charges and grants in that order, and each failure returns before the next step, so
 * coins are taken only once the rewards are known.
 */
#include "economy/ShopPurchase.h"

#include <stdexcept>

#include "content/generated/Shop.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

// The cast drops any fraction, so 4.99 shows as 4; the charge uses the full price.
int ShopPriceShown(const ShopRow& row) { return static_cast<int>(row.Price_); }

bool CoversPrice(const ShopRow& row, const ShopCoins& coins) {
    return coins.value && static_cast<double>(row.Price_) <= coins.value();
}

const char* ShopButtonSprite(const ShopRow& row, const ShopCoins& coins) {
    return CoversPrice(row, coins) ? "green_button" : "red_button";
}

ShopBuyResult BuyShopRow(const ShopRow& row, const ShopCoins& coins) {
    if (!CoversPrice(row, coins)) return ShopBuyResult::NotEnough;
    std::vector<RegularData> rewards;
    try {
        rewards = Utilities::ParseRegular(row.Item_, ParseRegularFormat::NormalWithAmount);
    } catch (const std::exception& e) {
        engine::Log::Error("[ShopItemController] Shop row " + row.Sprite_ + " sells nothing readable: " + e.what());
        return ShopBuyResult::BadRow;
    }
    if (rewards.empty()) {
        engine::Log::Error("[ShopItemController] Shop row " + row.Sprite_ + " sells nothing");
        return ShopBuyResult::BadRow;
    }
    // The charge can still refuse after the first check, and then nothing is granted.
    if (!coins.trySubtract || !coins.trySubtract(static_cast<double>(row.Price_), true)) return ShopBuyResult::NotEnough;
    Utilities::AddRegular(rewards, true, {0, 0});
    return ShopBuyResult::Bought;
}
