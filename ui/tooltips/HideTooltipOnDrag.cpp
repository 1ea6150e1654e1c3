/*
 * Hides the tooltip once a drag has moved far enough sideways from its start.
 */
#include "ui/tooltips/HideTooltipOnDrag.h"

#include <cmath>

#include "engine/core/Log.h"
#include "ui/TooltipManager.h"

void HideTooltipOnDrag::OnBeginDrag(engine::PointerEventData& data) { prevPosX = data.position.x; }

void HideTooltipOnDrag::OnDrag(engine::PointerEventData& data) {
    currentPosX = data.position.x;
    // prevPosX stays at the start, so slow drags add up: from 100, x = 110 keeps the tooltip and
    // 111 hides it.
    if (std::fabs(currentPosX - prevPosX) <= kHideDistance) return;
    if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideTooltipImmediately();
}

void HideTooltipOnDeselect::OnDeselect() { engine::Log::Info("[HideTooltipOnDeselect] Deselected"); }
