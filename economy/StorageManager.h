#pragma once
// The item storage on the central object: the storage bookkeeping
// (ItemStorage) on the counter base, whose counter behaviour it does not use.
// Start-up connects its hooks to the tooltip, window and tween services.
#include "economy/GlobalPanelBase.h"
#include "economy/ItemStorage.h"

class StorageManager : public GlobalPanelOf<StorageManager>, public ItemStorage {
public:
    static constexpr const char* kTypeName = "StorageManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Storage;

    void Awake() override {
        GlobalPanelOf<StorageManager>::Awake();
        // Goods left waiting by an earlier run move in if room is there.
        CheckForPendingItems();
    }
};
