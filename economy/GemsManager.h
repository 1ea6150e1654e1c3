#pragma once
// The gems counter. Seam: its behaviour is filled in by the economy work; start-up
// relies on the counter kind being set when the component is added.
#include "economy/GlobalPanelBase.h"

class GemsManager : public GlobalPanelOf<GemsManager> {
public:
    static constexpr const char* kTypeName = "GemsManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Gem;
};
