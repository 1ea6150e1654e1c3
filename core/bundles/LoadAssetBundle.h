#pragma once
// The downloadable asset bundles. Seam: filled in by its own subsystem later; start-up only adds it.
#include "core/start/SeamComponent.h"

class LoadAssetBundle : public SeamComponent<LoadAssetBundle> {
public:
    static constexpr const char* kTypeName = "LoadAssetBundle";
};
