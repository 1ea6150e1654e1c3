/*
 * Turns a requested arrow and a spot in world units into a placement for the panel. PlaceTooltip
 * first lets ResolveTooltipArrow replace AUTO with a concrete side, then takes the anchor and
 * panel offset from one switch and the arrow's turn from a second one keyed by row. The result
 * depends on the arguments alone; no state is kept between calls.
 */
#include "ui/tooltips/TooltipArrow.h"

namespace {

// Beyond this distance from the middle (world units) the arrow moves to the
// panel's corner so the panel stays on screen.
constexpr float kCornerX = 4;

enum class Row { Top, Bottom, Left, Right };

Row RowOf(TooltipArrow arrow) {
    switch (arrow) {
        case TooltipArrow::BOTTOM:
        case TooltipArrow::BOTTOM_LEFT:
        case TooltipArrow::BOTTOM_RIGHT:
            return Row::Bottom;
        case TooltipArrow::LEFT:
        case TooltipArrow::LEFT_TOP:
        case TooltipArrow::LEFT_BOTTOM:
            return Row::Left;
        case TooltipArrow::RIGHT:
        case TooltipArrow::RIGHT_TOP:
        case TooltipArrow::RIGHT_BOTTOM:
            return Row::Right;
        default:
            return Row::Top;
    }
}

}  // namespace

// An explicit arrow passes through unchanged, even near an edge. The comparisons are strict, so x
// = 4 still gets a middle arrow and y = 0 counts as the lower half: (5, 2) gives TOP_RIGHT, (0, 0)
// gives BOTTOM.
TooltipArrow ResolveTooltipArrow(TooltipArrow arrow, engine::Vector2 position) {
    if (arrow != TooltipArrow::AUTO) return arrow;
    const bool top = position.y > 0;
    if (position.x < -kCornerX) return top ? TooltipArrow::TOP_LEFT : TooltipArrow::BOTTOM_LEFT;
    if (position.x > kCornerX) return top ? TooltipArrow::TOP_RIGHT : TooltipArrow::BOTTOM_RIGHT;
    return top ? TooltipArrow::TOP : TooltipArrow::BOTTOM;
}

TooltipPlacement PlaceTooltip(TooltipArrow requested, engine::Vector2 position, engine::Vector2 panelSize,
                              float offset) {
    const float w = panelSize.x, h = panelSize.y;
    // Half, four tenths and three tenths of the panel, in world units.
    const float halfW = 0.005f * w, halfH = 0.005f * h;
    // These shifts must match the anchors below. An anchor at 0.1 lies 0.4 of the width from the
    // middle, so a panel 200 wide moves 0.8 sideways and its arrow stays at the spot's x. Anchors
    // at 0.8 and 0.2 lie 0.3 of the height off the middle.
    const float cornerW = 0.004f * w, cornerH = 0.003f * h;

    TooltipPlacement p;
    p.arrow = ResolveTooltipArrow(requested, position);
    switch (p.arrow) {
        case TooltipArrow::TOP_LEFT: p.arrowAnchor = {0.1f, 1}; p.panelOffset = {cornerW, -halfH - offset}; break;
        case TooltipArrow::TOP_RIGHT: p.arrowAnchor = {0.9f, 1}; p.panelOffset = {-cornerW, -halfH - offset}; break;
        case TooltipArrow::BOTTOM: p.arrowAnchor = {0.5f, 0}; p.panelOffset = {0, halfH + offset}; break;
        case TooltipArrow::BOTTOM_LEFT: p.arrowAnchor = {0.1f, 0}; p.panelOffset = {cornerW, halfH + offset}; break;
        case TooltipArrow::BOTTOM_RIGHT: p.arrowAnchor = {0.9f, 0}; p.panelOffset = {-cornerW, halfH + offset}; break;
        case TooltipArrow::LEFT: p.arrowAnchor = {0, 0.5f}; p.panelOffset = {halfW + offset, 0}; break;
        case TooltipArrow::LEFT_TOP: p.arrowAnchor = {0, 0.8f}; p.panelOffset = {halfW + offset, -cornerH}; break;
        case TooltipArrow::LEFT_BOTTOM: p.arrowAnchor = {0, 0.2f}; p.panelOffset = {halfW + offset, cornerH}; break;
        case TooltipArrow::RIGHT: p.arrowAnchor = {1, 0.5f}; p.panelOffset = {-halfW - offset, 0}; break;
        case TooltipArrow::RIGHT_TOP: p.arrowAnchor = {1, 0.8f}; p.panelOffset = {-halfW - offset, -cornerH}; break;
        case TooltipArrow::RIGHT_BOTTOM: p.arrowAnchor = {1, 0.2f}; p.panelOffset = {-halfW - offset, cornerH}; break;
        // TOP lands here, since AUTO was resolved above. With a height of 80 and an offset of 0.5,
        // the panel's middle goes 0.4 + 0.5 = 0.9 below the spot.
        default: p.arrowAnchor = {0.5f, 1}; p.panelOffset = {0, -halfH - offset}; break;
    }
    switch (RowOf(p.arrow)) {
        case Row::Top: p.arrowRotation = 90; break;
        case Row::Bottom: p.arrowRotation = -90; break;
        case Row::Left: p.arrowRotation = 0; break;
        case Row::Right: p.arrowRotation = 180; break;
    }
    return p;
}
