#pragma once
// The item storage. Seam: its behaviour is filled in by the economy work; start-up
// relies on the counter kind being set when the component is added.
#include "economy/GlobalPanelBase.h"

class StorageManager : public GlobalPanelOf<StorageManager> {
public:
    static constexpr const char* kTypeName = "StorageManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Storage;
};
