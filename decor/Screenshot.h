#pragma once
// Room pictures saved to the gallery. Seam: filled in by its own subsystem later; start-up only adds it.
#include "flow/start/SeamComponent.h"

class Screenshot : public SeamComponent<Screenshot> {
public:
    static constexpr const char* kTypeName = "Screenshot";
};
