#pragma once
// On a canvas with a scaler: matches the height on screens wider than the
// frame and the width otherwise (swapped with invert).
#include "engine/core/Component.h"

class CanvasMatchScreen : public engine::ComponentOf<CanvasMatchScreen> {
public:
    static constexpr const char* kTypeName = "CanvasMatchScreen";
    bool invert = false;

    CanvasMatchScreen() = default;
    CanvasMatchScreen(const CanvasMatchScreen& other) : ComponentOf(other), invert(other.invert) {}

    void UpdateSize();
    void Start() override { UpdateSize(); }
};
