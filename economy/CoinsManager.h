#pragma once
// The coins counter. Seam: its behaviour is filled in by the economy work; start-up
// relies on the counter kind being set when the component is added.
#include "economy/GlobalPanelBase.h"

class CoinsManager : public GlobalPanelOf<CoinsManager> {
public:
    static constexpr const char* kTypeName = "CoinsManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Money;
};
