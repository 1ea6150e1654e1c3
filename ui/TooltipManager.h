#pragma once
// The shared tooltip and floating reward texts. Seam: filled in by its own subsystem later; start-up only adds it.
#include "core/start/SeamComponent.h"

class TooltipManager : public SeamComponent<TooltipManager> {
public:
    static constexpr const char* kTypeName = "TooltipManager";
};
