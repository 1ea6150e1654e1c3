/*
 * Holds the mask's two fixed stops and the handle to the rect that moves between them; Open and
 * Close both go through MoveTo.
 */
#pragma once
// Slides the shop's mask open and closed.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

class SliderMaskController : public engine::ComponentOf<SliderMaskController> {
public:
    static constexpr const char* kTypeName = "SliderMaskController";
    enum class HideDirection { Horizontal = 0, Vertical = 1 };
    // Anchored x positions: opening moves the mask 1108 - 308 = 800 units to the left.
    static constexpr float kOpenX = 308;
    static constexpr float kClosedX = 1108;
    static constexpr float kSlideSeconds = 0.5f;

    HideDirection hideDirection = HideDirection::Horizontal;
    engine::Handle<engine::Image> closer;
    engine::Handle<engine::RectTransform> masker;
    float maxContentSize = 0;

    void Open(bool withAnim = true);
    void Close(bool withAnim = true);

    SliderMaskController() = default;
    // The handles are left out, so a copy's masker stays empty and its Open and Close do nothing
    // until it is set.
    SliderMaskController(const SliderMaskController& o)
        : ComponentOf<SliderMaskController>(o), hideDirection(o.hideDirection), maxContentSize(o.maxContentSize) {}

private:
    void MoveTo(float x, bool withAnim, bool announceOpen);
};
