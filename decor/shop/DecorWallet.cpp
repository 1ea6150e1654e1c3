#include "decor/shop/DecorWallet.h"

#include "core/save/SaveManager.h"

DecorWallet DecorWallet::FromRecord() {
    DecorWallet wallet;
    wallet.value = [] {
        const PlayerData* record = SaveManager::playerData();
        return record ? record->totalCoins : 0.0;
    };
    wallet.subtract = [](double amount) {
        PlayerData* record = SaveManager::playerData();
        if (!record) return;
        record->totalCoins -= amount;
        SaveManager::SaveGame(true, false, false);
    };
    return wallet;
}
