#pragma once
// On a scrolling list: a sideways drag of more than 10 pixels from where it
// began hides the tooltip, which would otherwise point at a moved item.
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class HideTooltipOnDrag : public engine::ComponentOf<HideTooltipOnDrag>,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler {
public:
    static constexpr const char* kTypeName = "HideTooltipOnDrag";
    static constexpr float kHideDistance = 10;

    float prevPosX = 0;
    float currentPosX = 0;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
};

// Notes when its object loses the selection; nothing more.
class HideTooltipOnDeselect : public engine::ComponentOf<HideTooltipOnDeselect> {
public:
    static constexpr const char* kTypeName = "HideTooltipOnDeselect";
    void OnDeselect();
};
