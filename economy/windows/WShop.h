#pragma once
// The hint shop ("Decor/WShop"): one entry per "Hint" row of the shop table,
// found by its type, and the owned counts of the three amulets.
#include <functional>
#include <vector>

#include "economy/ShopPurchase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class WShop : public engine::ComponentOf<WShop>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WShop";
    static constexpr const char* kEntryTemplate = "DecorScene/Item Shop";

    // How the shop reads and charges coins; empty: the central object's
    // coins counter.
    static inline ShopCoins coins;

    engine::Handle<engine::Transform> content;
    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::Text> magnifierText;
    engine::Handle<engine::Text> binocularsText;
    engine::Handle<engine::Text> magnetText;
    std::vector<engine::Handle<engine::GameObject>> itemList;
    std::vector<const ShopRow*> currentShopRow;

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& name) override;
    void UpdateView();

private:
    engine::EventChannel<engine::Vector2>::Token scrollToken = 0;
    bool listening = false;
};

class ShopItemController : public engine::ComponentOf<ShopItemController>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "ShopItemController";
    static constexpr float kIconBox = 110;

    // The open shop window's refresh; empty while no shop is open.
    static inline std::function<void()> UpdateView;

    const ShopRow* shopData = nullptr;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Button> tooltipButton;

    void Start() override;
    void OnButtonClick(const std::string& name) override;
    void UpdateButton();
    // The buy button's sprite from the coins (no refresh of the window).
    void PaintButton();
    ShopBuyResult BuyItem();
    // The row's tooltip: keys at even places, values at odd ones.
    static std::string TooltipText(const std::string& info);

private:
    std::string tooltip;
};
