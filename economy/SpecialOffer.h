#pragma once
// The offer card: shows one offer and, once its payment has completed, grants
// the rewards and records the purchase. Nothing places a card yet; a screen
// that does fills SpecialOfferStandardData from a table row.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SpecialOfferManager;

struct SpecialOfferStandardData {
    engine::Sprite iconSpr;
    std::string titleStr, descStr, tagStr, priceNowStr, priceBeforeStr, purchaseID;
    std::vector<std::string> rewardAr;
};

class ISpecialOffer {
public:
    virtual ~ISpecialOffer() = default;
    virtual const SpecialOfferStandardData& data() const = 0;
    virtual void data(const SpecialOfferStandardData& value) = 0;
    virtual void Buy() = 0;
    virtual void GetItems() = 0;
    virtual void UpdateLayout() = 0;
    virtual void ProductPurchaseSuccessHandler(const std::string& productID, engine::DateTime dateTime,
                                               bool alreadyPurchased) = 0;
    virtual bool isBlockClick() const = 0;
    virtual void isBlockClick(bool value) = 0;
};

class SpecialOffer : public engine::ComponentOf<SpecialOffer>, public ISpecialOffer {
public:
    static constexpr const char* kTypeName = "SpecialOffer";

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> titleTxt, descriptionTxt, tagTxt, priceNowTxt, priceBeforeTxt;
    std::vector<std::string> rewardAr;

    const SpecialOfferStandardData& data() const override { return _data; }
    void data(const SpecialOfferStandardData& value) override;
    // The entry point of a payment for data().purchaseID; the store reports
    // its end through ProductPurchaseSuccessHandler.
    void Buy() override;
    void GetItems() override;
    void UpdateLayout() override;
    void ProductPurchaseSuccessHandler(const std::string& productID, engine::DateTime dateTime,
                                       bool alreadyPurchased) override;
    bool isBlockClick() const override { return blockClick; }
    void isBlockClick(bool value) override { blockClick = value; }

    // A table text with its two-character "\n" turned into line breaks.
    static std::string CardText(const std::string& text);
    static std::string PriceText(const std::string& price) { return "$" + price; }
    // Grants the rewards, then records the purchase (one save holds both).
    // False, granting nothing, for another product or a purchase of this
    // offer already recorded: a report that comes twice pays once.
    static bool CompletePurchase(SpecialOfferManager& offers, const SpecialOfferStandardData& data,
                                 const std::string& productID);

private:
    SpecialOfferStandardData _data;
    bool blockClick = false;
};
