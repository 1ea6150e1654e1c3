#pragma once
// The remote version check. Seam: filled in by its own subsystem later; start-up only adds it.
#include "core/start/SeamComponent.h"

class VersionManager : public SeamComponent<VersionManager> {
public:
    static constexpr const char* kTypeName = "VersionManager";
};
