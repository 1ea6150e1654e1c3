#pragma once
// Plain records of the store and its offers that nothing in the game uses
// yet: an item with its sprite, an update note, time-limited discounts and
// the store's product rows.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/render/Sprite.h"

namespace Model {

struct Item {
    int amount = 0;
    std::string name;
    Item() = default;
    Item(std::string itemName, int itemAmount) : amount(itemAmount), name(std::move(itemName)) {}
    // The window atlas's sprite of the name (none when the atlas lacks it).
    engine::Sprite GetSprite() const { return GetSprite(name); }
    static engine::Sprite GetSprite(const std::string& spriteName);
};

struct Updates {
    std::string version;
    bool force = false;
    std::vector<std::string> reward;
};

// Something that may be sold at a discount.
class IDiscount {
public:
    virtual ~IDiscount() = default;
    virtual std::string DiscountType() const = 0;
    virtual std::string DiscountProductID() const = 0;
};

struct DiscountItem {
    std::string type, productID;
    float discount = 0;
    engine::DateTime startDate, endDate;
};

class Discount {
public:
    static inline std::optional<std::vector<DiscountItem>> discountItems;  // never filled yet
    // The discount of the first matching item while now lies strictly
    // inside its dates; 0 without a known time or a match.
    static float GetItemDiscount(const IDiscount& product, std::optional<engine::DateTime> now);
    // The same at the game clock's time, when it is known.
    static float GetItemDiscount(const IDiscount& product);
};

// A store product: the Shop table's columns but the bonus.
struct IAPDataRow : IDiscount {
    std::string Sprite_, ProductID_, ProductType_, Name_;
    std::vector<std::string> Info_;
    float Price_ = 0;
    std::vector<std::string> Requirement_;
    std::string Sticker_, Type_, Currency_;
    std::vector<std::string> Item_;
    int Duration_ = 0;
    std::vector<std::string> LockedRequirement_;
    std::string LockedText_, TooltipInfo_;

    std::string DiscountType() const override { return "store"; }
    std::string DiscountProductID() const override { return ProductID_; }
};

struct IAPData {
    std::vector<IAPDataRow> Rows;
};

struct IAPDataOrder {
    std::vector<std::string> type_order;
    std::vector<std::string> type_sprite;
};

}  // namespace Model
