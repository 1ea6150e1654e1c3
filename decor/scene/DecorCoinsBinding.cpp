#include "decor/scene/DecorCoinsBinding.h"

#include "decor/scene/DecorSceneController.h"
#include "decor/shop/DecorItemSelectionController.h"
#include "decor/shop/DecorShopManager.h"
#include "decor/shop/DecorWallet.h"
#include "economy/CoinsManager.h"
#include "engine/core/GameObject.h"
#include "flow/start/Core.h"


void DecorCoinsBinding::Start() {
    // Not forced: a box another scene left counting keeps the counter until
    // its number has landed, then hands it over.
    if (CoinsManager* coins = HouseCoins()) coins->SetPanel(gameObject(), false, true);
}

void DecorCoinsBinding::OnEnable() {
    CoinsManager* coins = HouseCoins();
    if (!coins || token >= 0) return;
    engine::Handle<DecorCoinsBinding> self(this);
    token = coins->OnValueUpdated.Subscribe([self] {
        if (DecorCoinsBinding* binding = self.Get()) binding->OnCoinsUpdated();
    });
}

void DecorCoinsBinding::OnDisable() {
    if (Core::isQuitting || token < 0) return;
    if (CoinsManager* coins = HouseCoins()) coins->OnValueUpdated.Unsubscribe(token);
    token = -1;
}

void DecorCoinsBinding::OnCoinsUpdated() {
    DecorSceneController* house = scene.Get();
    if (!house) return;
    DecorShopManager* shop = house->decorShopManager.Get();
    DecorItemSelectionController* panel = shop ? shop->decorateOptionsPanel.Get() : nullptr;
    // The panel's own refresh also refreshes the badges.
    if (shop && shop->isChoosingOption && panel && panel->gameObject()->activeSelf()) panel->UpdateView();
    else house->checkCanBuyDecor();
}
