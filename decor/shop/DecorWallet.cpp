/*
 * Connects the house's purse to the coin counter, which is looked up again on each call, so a
 * wallet made before start-up begins to work once the counter exists.
 */
#include "decor/shop/DecorWallet.h"

#include "economy/CoinsManager.h"
#include "flow/start/Core.h"

CoinsManager* HouseCoins() {
    if (!Core::alreadyInit || Core::isQuitting) return nullptr;
    Core* core = Singleton<Core>::Instance();
    return core ? core->coinsManager.Get() : nullptr;
}

DecorWallet DecorWallet::FromCoins() {
    DecorWallet wallet;
    wallet.value = [] {
        CoinsManager* coins = HouseCoins();
        return coins ? coins->GetValue() : 0.0;
    };
    wallet.subtract = [](double amount) {
        if (CoinsManager* coins = HouseCoins()) coins->Subtract(amount, true);
    };
    return wallet;
}
