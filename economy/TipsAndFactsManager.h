#pragma once
// The tips and facts shown while playing; they depend on Core.arcadeMode. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class TipsAndFactsManager : public SeamComponent<TipsAndFactsManager> {
public:
    static constexpr const char* kTypeName = "TipsAndFactsManager";
};
