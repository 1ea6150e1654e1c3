#pragma once
// The cooldown timers, measured from the start times in the player record. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class CooldownManager : public SeamComponent<CooldownManager> {
public:
    static constexpr const char* kTypeName = "CooldownManager";
};
