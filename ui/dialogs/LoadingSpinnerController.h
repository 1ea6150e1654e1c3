#pragma once
// A spinner that turns clockwise while something loads.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class LoadingSpinnerController : public engine::ComponentOf<LoadingSpinnerController> {
public:
    static constexpr const char* kTypeName = "LoadingSpinnerController";

    engine::Handle<engine::Image> imgSpinner;  // found as the child "img_spinner" when unset
    float spinnerSpeed = 180;                  // degrees per second
    bool isLoading = true;

    void Start() override;
    void Update() override;
};
