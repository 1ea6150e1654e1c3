#pragma once
// Beside a button: a click shows the shared tooltip over the button, either
// for the reward its image shows (the sprite is named after the reward) or
// with the two texts set here.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "ui/TooltipManager.h"

namespace engine {
class Image;
}

class ShowTooltipOnClick : public engine::ComponentOf<ShowTooltipOnClick> {
public:
    static constexpr const char* kTypeName = "ShowTooltipOnClick";

    ShowTooltipOnClick() = default;
    ShowTooltipOnClick(const ShowTooltipOnClick& other);
    ShowTooltipOnClick& operator=(const ShowTooltipOnClick&) = delete;

    engine::Handle<engine::Image> imageContainingTextureForTooltip;
    std::string tooltipTitleText;
    std::string tooltipDescriptionText;
    bool isRawText = false;  // the texts as they stand, not translation keys
    float tooltipOffsetY = 0.5f;
    TooltipArrow tooltipArrowPosition = TooltipArrow::AUTO;
    float toolTipDuration = 4;
    TooltipTheme toolTipTheme = TooltipTheme::White;

    void Start() override;
    void OnDestroy() override;
    void OnClick();
    // The button lost the selection.
    void OnDeselect();

private:
    void Subscribe();
    // Title and description of the reward the image shows; false (logged)
    // when its sprite names no reward.
    bool RewardTexts(std::string& title, std::string& desc) const;

    engine::EventChannel<>::Token clickToken = 0;
    bool subscribed = false;
};
