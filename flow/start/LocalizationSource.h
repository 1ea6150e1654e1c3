#pragma once
// The component of the localisation object: loads the translation tables
// once per process and applies the language stored under "language", so the
// language the player chose holds across starts.
#include "engine/core/Component.h"

class LocalizationSource : public engine::ComponentOf<LocalizationSource> {
public:
    static constexpr const char* kTypeName = "LocalizationSource";
    void Awake() override;
};
