#pragma once
// Loads the translation tables as soon as its object is created, ahead of
// any other component's first frame, so the first text that asks for a
// translation already finds one.
#include "engine/core/Component.h"

class LocalizationLoaderTweaked : public engine::ComponentOf<LocalizationLoaderTweaked> {
public:
    static constexpr const char* kTypeName = "LocalizationLoaderTweaked";

    void Awake() override;
    // The tables are already loaded; loading them again here would undo
    // nothing but cost a second read of every file.
    void Start() override {}
};
