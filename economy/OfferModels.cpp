/*
 * Looks up item sprites in the window atlas and finds the discount on a product. Both reach their
 * data through the Core singleton and fall back to an empty sprite or 0 when it is absent.
 */
#include "economy/OfferModels.h"

#include "flow/start/Core.h"

namespace Model {

engine::Sprite Item::GetSprite(const std::string& spriteName) {
    const Core* core = Singleton<Core>::Instance();
    if (!core) return {};
    const auto it = core->windowAtlas.find(spriteName);
    return it == core->windowAtlas.end() ? engine::Sprite() : it->second;
}

float Discount::GetItemDiscount(const IDiscount& product, std::optional<engine::DateTime> now) {
    if (!now || !discountItems) return 0;
    // The first entry matching type and product decides: if its dates have passed, the result is 0
    // and later duplicates are not tried.
    for (const DiscountItem& item : *discountItems)
        if (item.type == product.DiscountType() && item.productID == product.DiscountProductID())
            return item.startDate < *now && *now < item.endDate ? item.discount : 0;
    return 0;
}

float Discount::GetItemDiscount(const IDiscount& product) {
    const Core* core = Singleton<Core>::Instance();
    const TimeManager* clock = core ? core->timeManager : nullptr;
    if (!clock || !clock->isServerTimeAvailable()) return GetItemDiscount(product, std::nullopt);
    return GetItemDiscount(product, clock->serverTime);
}

}  // namespace Model
