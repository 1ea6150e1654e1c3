/*
 * Shows a tooltip when the button on the same object is clicked. Start hooks the click through
 * Subscribe; OnClick takes the texts from a reward sprite's name or else from the component's own
 * strings, raw or translated, and hands them to the TooltipManager with the object's position.
 * Losing the selection or being destroyed hides the tooltip again.
 */
#include "ui/tooltips/ShowTooltipOnClick.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/Utilities.h"

namespace {
constexpr float kTooltipWidth = 200;
constexpr float kCanvasUnitsPerWorldUnit = 100;
}  // namespace

// The subscription state is left out on purpose: a copy has its own button to subscribe to, and an
// inherited subscribed flag would make Subscribe return early.
ShowTooltipOnClick::ShowTooltipOnClick(const ShowTooltipOnClick& other)
    : engine::ComponentOf<ShowTooltipOnClick>(other),
      imageContainingTextureForTooltip(other.imageContainingTextureForTooltip),
      tooltipTitleText(other.tooltipTitleText),
      tooltipDescriptionText(other.tooltipDescriptionText),
      isRawText(other.isRawText),
      tooltipOffsetY(other.tooltipOffsetY),
      tooltipArrowPosition(other.tooltipArrowPosition),
      toolTipDuration(other.toolTipDuration),
      toolTipTheme(other.toolTipTheme) {}

void ShowTooltipOnClick::Start() {
    Subscribe();
    // The object's own image is taken only when nothing was configured, because a named sprite
    // wins over the texts in OnClick.
    if (!imageContainingTextureForTooltip && tooltipTitleText.empty() && tooltipDescriptionText.empty())
        imageContainingTextureForTooltip = gameObject()->GetComponent<engine::Image>();
}

void ShowTooltipOnClick::Subscribe() {
    // A second subscription would show the tooltip twice per click and lose the first token. With
    // no button the flag stays false, so a later call can still succeed.
    if (subscribed) return;
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    clickToken = button->onClick.Subscribe([this] { OnClick(); });
    subscribed = true;
}

bool ShowTooltipOnClick::RewardTexts(std::string& title, std::string& desc) const {
    // Needs a live image, which OnClick has checked before calling.
    std::string text = imageContainingTextureForTooltip->sprite.name;
    // Sprite names join words with underscores where the reward language has spaces: "2_magnifier"
    // is read as "2 magnifier".
    std::replace(text.begin(), text.end(), '_', ' ');
    try {
        auto rewards = Utilities::ParseRegular(text, ParseRegularFormat::Normal);
        // Random draws of nothing ("0 item") give no entry to name.
        if (rewards.empty()) throw std::invalid_argument("no reward in \"" + text + "\"");
        // Only the first reward is described, even if the name yields several.
        const auto& first = rewards.front();
        title = first.name + (first.type == RegularType::Chest ? " Chest" : "");
        desc = first.GetDescription();
        return true;
    } catch (const std::exception& e) {
        // A template naming its sprite after no reward must not take the
        // screen down with it: no tooltip, and a line for whoever made it.
        engine::Log::Error("[ShowTooltipOnClick] No tooltip for \"" + gameObject()->name + "\": sprite \"" +
                           imageContainingTextureForTooltip->sprite.name + "\" is no known reward (" + e.what() +
                           ")");
        return false;
    }
}

void ShowTooltipOnClick::OnClick() {
    std::string title, desc;
    engine::Image* image = imageContainingTextureForTooltip.Get();
    if (image && !image->sprite.name.empty()) {
        // A sprite that names no reward ends the click here; the configured texts are not used
        // instead.
        if (!RewardTexts(title, desc)) return;
    } else if (tooltipTitleText.empty() && tooltipDescriptionText.empty()) {
        return;
    } else if (isRawText) {
        title = tooltipTitleText;
        desc = tooltipDescriptionText;
    } else {
        auto& texts = engine::Localization::Instance();
        // An empty key stays an empty text and is not looked up.
        title = tooltipTitleText.empty() ? "" : texts.Translate(tooltipTitleText);
        desc = tooltipDescriptionText.empty() ? "" : texts.Translate(tooltipDescriptionText);
    }
    TooltipManager* tooltips = TooltipManager::Instance();
    if (!tooltips) return;
    const engine::Vector3 at = transform()->position();
    // A position of (250, -100) is passed on as (2.5, -1).
    tooltips->ShowTooltip(title, desc, {at.x / kCanvasUnitsPerWorldUnit, at.y / kCanvasUnitsPerWorldUnit},
                          tooltipArrowPosition, kTooltipWidth, tooltipOffsetY, toolTipDuration, toolTipTheme);
}

void ShowTooltipOnClick::OnDeselect() {
    if (engine::Engine::isQuitting) return;
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideTooltipImmediately();
}

void ShowTooltipOnClick::OnDestroy() {
    // The click handler captures this, so it must be removed in case the button outlives this
    // component.
    if (subscribed)
        if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.Unsubscribe(clickToken);
    // Otherwise the tooltip could stay up, pointing at an object that is gone.
    OnDeselect();
}
