/*
 * Shows an offer on its card and turns a completed payment into rewards. Setting the data stores
 * it, copies its reward list and redraws the card. Buy leads straight to the success handler,
 * where CompletePurchase checks, grants and records before any window changes. Whether an offer
 * was bought is asked of the manager reached through Core, so the card keeps no purchase state of
 * its own.
 */
#include "economy/SpecialOffer.h"

#include <any>

#include "content/generated/SpecialOfferData.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"
#include "economy/SpecialOfferManager.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

namespace {

// An empty handle is skipped, so a card may lack any of its text fields.
void Show(engine::Handle<engine::Text> text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

std::vector<RegularData> Rewards(const std::vector<std::string>& texts) {
    return Utilities::ParseRegular(texts, ParseRegularFormat::NormalWithAmount, nullptr);
}

}  // namespace

// The four characters a, backslash, n, b come out as three: a, a line break, b. A backslash at the
// very end, or before any other letter, is copied unchanged.
std::string SpecialOffer::CardText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void SpecialOffer::data(const SpecialOfferStandardData& value) {
    _data = value;
    rewardAr = value.rewardAr;
    UpdateLayout();
}

void SpecialOffer::UpdateLayout() {
    if (engine::Image* image = icon.Get()) image->sprite = _data.iconSpr;
    Show(titleTxt, _data.titleStr);
    Show(descriptionTxt, CardText(_data.descStr));
    Show(tagTxt, CardText(_data.tagStr));
    Show(priceNowTxt, PriceText(_data.priceNowStr));
    Show(priceBeforeTxt, PriceText(_data.priceBeforeStr));
}

void SpecialOffer::Buy() {
    // The desktop build has no store: the purchase completes at once.
    ProductPurchaseSuccessHandler(_data.purchaseID, engine::DateTime::UtcNow(), false);
}

// Neither checks nor records a purchase, so each call grants again; the paid route is
// CompletePurchase.
void SpecialOffer::GetItems() { Utilities::AddRegular(Rewards(rewardAr), true, engine::Vector2{0, 0}); }

bool SpecialOffer::CompletePurchase(SpecialOfferManager& offers, const SpecialOfferStandardData& data,
                                    const std::string& productID) {
    if (productID != data.purchaseID) return false;
    const SpecialOfferDataRow* row = SpecialOfferManager::RowForPurchase(productID);
    if (!row) {
        engine::Log::Error("[SpecialOffer] No offer sells " + productID);
        return false;
    }
    // Checked by offer id, not by product, so table rows that share an id count as one purchase.
    if (offers.IsBought(row->OfferID_)) {
        engine::Log::Warning("[SpecialOffer] Purchase of " + productID + " reported again; already granted");
        return false;
    }
    // Granted before it is recorded, so a quit in between can never leave a
    // paid offer marked bought with nothing received.
    Utilities::AddRegular(Rewards(data.rewardAr), true, engine::Vector2{0, 0});
    offers.BoughtOffer(*row);
    return true;
}

void SpecialOffer::ProductPurchaseSuccessHandler(const std::string& productID, engine::DateTime, bool) {
    Core* core = Singleton<Core>::Instance();
    SpecialOfferManager* offers = core ? core->specialOfferManager.Get() : nullptr;
    // A rejected or repeated report ends here, so the player sees the bought message only after
    // rewards were granted.
    if (!offers || !CompletePurchase(*offers, _data, productID)) return;
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    windows->CloseActiveWindow(true);
    const engine::Localization& texts = engine::Localization::Instance();
    windows->ShowWindow("AllScene/WInfo",
                        std::any(texts.Translate("offer_bought_title") + "|" +
                                 texts.Format("offer_bought_desc", {_data.titleStr})));
}
