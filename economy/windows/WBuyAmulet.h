#pragma once
// The amulet purchase window ("AllScene/WBuyAmulet"): opened with the
// AmuletID on sale as its data; "buy" charges the coins and adds the pack,
// "close" closes it.
#include <functional>
#include <optional>
#include <string>

#include "economy/AmuletPurchase.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WBuyAmulet : public engine::ComponentOf<WBuyAmulet>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WBuyAmulet";

    // How the window charges; start-up connects the coins counter.
    static inline AmuletCoins coins;
    // After a buy: the running round refreshes its hint counts. The default
    // sends "OnHintCountChanged" to the object tagged "GameController".
    static inline std::function<void()> hintCountChanged;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Button> buyBtn;
    AmuletID amuletID = AmuletID::Magnifier;
    std::optional<AmuletOffer> dataRow;

    void Awake() override;
    void InitWithData(AmuletID id);
    void OnButtonClick(const std::string& btnName) override;
    void OnButtonClicked(const std::string& btnName);
};
