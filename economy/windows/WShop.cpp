/*
 * Lists the shop rows of type "Hint" as entries and lets each entry sell its row. WShop creates
 * the entries, hands each its row and publishes its own refresh through the static
 * ShopItemController::UpdateView. A buy goes from the entry's OnButtonClick to BuyItem, then
 * UpdateButton calls back into the window, which repaints the amulet counts and every entry's
 * button. Both classes depend on Start giving an entry its row before that entry's own Start runs.
 */
#include "economy/windows/WShop.h"

#include <cctype>
#include <sstream>

#include "content/generated/Shop.h"
#include "core/utilities/Utilities.h"
#include "economy/AmuletsManager.h"
#include "economy/CoinsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {

// Positions are divided by this before they go to the tooltip, so a button at x = 250 is passed as
// 2.5.
constexpr float kCanvasUnitsPerWorldUnit = 100;

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

void HideTooltip() {
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideTooltipImmediately();
}

void PlaySound(const char* name) {
    if (WindowManager* windows = WindowManager::Instance()) windows->services.PlaySound(name);
}

// Falls back to a sprite made from the bare name when there is no atlas or the atlas lacks that
// name.
engine::Sprite AtlasSprite(const std::map<std::string, engine::Sprite>* atlas, const std::string& name) {
    if (atlas && atlas->count(name)) return atlas->at(name);
    return engine::Sprite(name);
}

// The coins counter of the central object, unless a test put its own.
const ShopCoins& Coins() {
    // Built once, but the lambdas look the coins manager up on each call, so it may appear or go
    // away later. Without one the balance reads 0 and a charge fails.
    static const ShopCoins counter{
        [] {
            Core* core = Singleton<Core>::Instance();
            CoinsManager* c = core ? core->coinsManager.Get() : nullptr;
            return c ? c->GetValue() : 0.0;
        },
        [](double amount, bool useAnimation) {
            Core* core = Singleton<Core>::Instance();
            CoinsManager* c = core ? core->coinsManager.Get() : nullptr;
            return c && c->TrySubtract(amount, useAnimation);
        }};
    // Only `value` is tested, so a replacement counter must set it or its charging function is
    // ignored too.
    return WShop::coins.value ? WShop::coins : counter;
}

}  // namespace

// ---- The window ------------------------------------------------------------

void WShop::Start() {
    itemList.clear();
    currentShopRow = Utilities::GetShopRowsByType("Hint");
    engine::Transform* parent = content.Get();
    for (const ShopRow* row : currentShopRow) {
        engine::GameObject* entry = engine::Resources::Instantiate(kEntryTemplate, parent ? parent->gameObject() : gameObject());
        // Set right after creation, because the entry's Start reads the row and gives up with an
        // error when it is null.
        if (auto* item = entry->GetComponent<ShopItemController>()) item->shopData = row;
        itemList.push_back(entry);
    }
    // Captures a handle, so a call after this window is destroyed does nothing. The hook is
    // static: a later shop's Start replaces it.
    ShopItemController::UpdateView = [handle = engine::Handle<WShop>(this)] {
        if (WShop* shop = handle.Get()) shop->UpdateView();
    };
    if (engine::ScrollRect* scroll = scrollView.Get()) {
        scrollToken = scroll->onValueChanged.Subscribe([](engine::Vector2) { HideTooltip(); });
        listening = true;
    }
    UpdateView();
}

void WShop::OnDestroy() {
    // The token means something only if Start found a scroll view and subscribed.
    if (listening)
        if (engine::ScrollRect* scroll = scrollView.Get()) scroll->onValueChanged.Unsubscribe(scrollToken);
    HideTooltip();
    // Emptied so that an entry which outlives the window skips the refresh.
    ShopItemController::UpdateView = nullptr;
}

void WShop::OnButtonClick(const std::string& name) {
    if (name != "close") return;
    PlaySound("button_click");
    if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

// Calls PaintButton on the entries, not UpdateButton: the latter calls back here and the two would
// recurse without end.
void WShop::UpdateView() {
    Core* core = Singleton<Core>::Instance();
    const AmuletsManager* amulets = core ? core->amuletsManager.get() : nullptr;
    auto count = [amulets](AmuletID id) { return Utilities::AddCommas(amulets ? amulets->GetAmuletCount(id) : 0); };
    DialogKit::SetFixedText(magnifierText.Get(), count(AmuletID::Magnifier));
    DialogKit::SetFixedText(binocularsText.Get(), count(AmuletID::Binoculars));
    DialogKit::SetFixedText(magnetText.Get(), count(AmuletID::Magnet));
    for (const auto& handle : itemList)
        if (engine::GameObject* entry = handle.Get())
            if (auto* item = entry->GetComponent<ShopItemController>()) item->PaintButton();
}

// ---- One entry -------------------------------------------------------------

std::string ShopItemController::TooltipText(const std::string& info) {
    std::istringstream words(info);
    std::string word, text;
    const engine::Localization& texts = engine::Localization::Instance();
    for (int i = 0; words >> word; ++i) {
        engine::Log::Info("[ShopItemController] Shop Item: " + word);
        // Words alternate between a key, lowercased and translated, and a value printed as it
        // stands with a line break. "Alpha 5 Beta 2" gives the translation of "alpha", " 5", a new
        // line, the translation of "beta", " 2" and a new line.
        text += i % 2 == 0 ? texts.Translate(Lower(word)) : " " + word + "\n";
    }
    return text;
}

void ShopItemController::Start() {
    if (!shopData) {
        engine::Log::Error("[ShopItemController] Entry started without a shop row");
        return;
    }
    Core* core = Singleton<Core>::Instance();
    if (engine::Image* icon = iconImage.Get()) {
        icon->sprite = AtlasSprite(core ? &core->iconsAtlas : nullptr, shopData->Sprite_);
        // The native size is restored first so that the fit into the square box starts from the
        // picture's own proportions.
        icon->SetNativeSize();
        Utilities::FitImageIntoRect(*icon, kIconBox, kIconBox);
    }
    if (engine::Button* buy = buyButton.Get())
        if (engine::GameObject* label = buy->gameObject()->Find("Text"))
            DialogKit::SetFixedText(label->GetComponentInChildren<engine::Text>(true),
                                    Utilities::GetIcon("money") + " " + Utilities::AddCommas(ShopPriceShown(*shopData)));
    if (engine::GameObject* own = gameObject()->Find("Text"))
        if (auto* text = own->GetComponent<engine::Text>()) DialogKit::SetFixedText(text, "");
    // A row without tooltip info hides its tooltip button; otherwise the text is built once here
    // and reused on each click.
    const bool hasTooltip = !shopData->TooltipInfo_.empty();
    if (engine::Button* tip = tooltipButton.Get()) tip->gameObject()->SetActive(hasTooltip);
    if (hasTooltip) tooltip = TooltipText(shopData->TooltipInfo_);
    UpdateButton();
}

void ShopItemController::PaintButton() {
    // Rows of another type keep the button sprite they came with.
    if (!shopData || shopData->Type_ != "Hint") return;
    engine::Button* buy = buyButton.Get();
    auto* image = buy ? buy->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    Core* core = Singleton<Core>::Instance();
    image->sprite = AtlasSprite(core ? &core->windowAtlas : nullptr, ShopButtonSprite(*shopData, Coins()));
}

// A purchase changes the balance, which can change the button of other entries too, so the whole
// window is refreshed. With no shop open, only this entry is painted.
void ShopItemController::UpdateButton() {
    PaintButton();
    if (UpdateView) UpdateView();
}

void ShopItemController::OnButtonClick(const std::string& name) {
    if (name == "buy") {
        PlaySound("button_click");
        HideTooltip();
        BuyItem();
    } else if (name == "tooltip") {
        PlaySound("button_click");
        TooltipManager* tooltips = TooltipManager::Instance();
        engine::Button* tip = tooltipButton.Get();
        // The tooltip is anchored to its button, so nothing is shown when either the manager or
        // the button is missing.
        if (!tooltips || !tip) return;
        const engine::Vector3 at = tip->transform()->position();
        tooltips->ShowTooltip("", tooltip, {at.x / kCanvasUnitsPerWorldUnit, at.y / kCanvasUnitsPerWorldUnit},
                              TooltipArrow::BOTTOM, 200, 0.5f, 4, TooltipTheme::Black);
    }
}

ShopBuyResult ShopItemController::BuyItem() {
    PlaySound("cash_register");
    // An entry without a row reports BadRow and leaves the coins alone. The refresh below runs
    // after a failed buy as well.
    const ShopBuyResult result = shopData ? BuyShopRow(*shopData, Coins()) : ShopBuyResult::BadRow;
    UpdateButton();
    return result;
}
