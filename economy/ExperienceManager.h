#pragma once
// The experience counter and the levels per room. Seam: its behaviour is filled in by the economy work; start-up
// relies on the counter kind being set when the component is added.
#include "economy/GlobalPanelBase.h"

class ExperienceManager : public GlobalPanelOf<ExperienceManager> {
public:
    static constexpr const char* kTypeName = "ExperienceManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Experience;
};
