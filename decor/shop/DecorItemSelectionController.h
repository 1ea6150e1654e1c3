#pragma once
// The variant panel: a wrapping carousel of one category's variants with the
// title, description and price of the one shown, previewed in the room at
// once, and the buy button.
#include <optional>
#include <string>

#include "decor/shop/DecorCarousel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class DecorDataRow;
class DecorManager;
class DecorSceneController;
class DecorShopManager;
class InfiniteScrollView;

class DecorItemSelectionController : public engine::ComponentOf<DecorItemSelectionController>,
                                     public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DecorItemSelectionController";

    engine::Handle<DecorShopManager> shop;
    engine::Handle<engine::Text> titleText, descriptionText, priceText;
    engine::Handle<engine::Image> buyImage;
    // The wrapping row of the category's variant icons; `carousel` keeps the
    // shown variant (its index follows the row's).
    engine::Handle<InfiniteScrollView> scrollView;
    DecorCarousel carousel;
    int category = 0;
    bool canBuy = false;
    bool IsInit = false;

    void Open(int categoryIndex);
    // Where the panel stands while the first decor tutorial runs: above the
    // tutorial's box, which sits at the bottom of the screen then.
    static constexpr float kAboveTutorialBoxY = 20;
    void UpdateView();
    void OnIndexChanged();
    void OnButtonClick(const std::string& buttonName) override;
    void Buy();

private:
    std::optional<engine::Vector2> homePosition;
    void MakeTutorialPurchaseAffordable();
    // What the panel shows now; row is null when nothing can be shown.
    struct Shown {
        DecorShopManager* bar = nullptr;
        DecorSceneController* scene = nullptr;
        DecorManager* manager = nullptr;
        int room = 0;
        int variant = 0;
        const DecorDataRow* row = nullptr;
    };
    Shown Current() const;
    // The first time the panel opens: how a slot shows its icon, and the
    // row's index change.
    void BindCarousel(InfiniteScrollView& row);
};

// The shown text of a key; the fallback when no language has it yet.
std::string DecorText(const std::string& key, const std::string& fallback);
