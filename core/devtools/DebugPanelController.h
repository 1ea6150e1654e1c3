#pragma once
// The developer panel, made only in development builds. Seam: filled in by its own subsystem later; start-up only adds it.
#include "core/start/SeamComponent.h"

class DebugPanelController : public SeamComponent<DebugPanelController> {
public:
    static constexpr const char* kTypeName = "DebugPanelController";
};
