/*
 * Pure arithmetic for arrow visibility, page offsets and scroll positions, with no state kept
 * between calls.
 */
#include "ui/widgets/PagingMath.h"

#include <algorithm>
#include <cmath>

namespace PagingMath {

ArrowState Arrows(int currentPage, int pageCount) { return {currentPage > 0, currentPage < pageCount - 1}; }

float PageOffsetX(int page, float layoutSpacing, float itemWidth) {
    return -(layoutSpacing + itemWidth) * static_cast<float>(page);
}

int PageAfterRemoval(int currentPage, int pageCount) {
    return currentPage >= pageCount - 1 && currentPage != 0 ? currentPage - 1 : currentPage;
}

std::optional<float> ScrollToShow(float c, float v, float p, float y, float h, float margin) {
    const float range = c - v;
    if (!(range > 0) || !std::isfinite(range)) return std::nullopt;
    // Content y runs from -c at the bottom to 0 at the top: with c 1000, v 400 and p 1 the band
    // spans -400 to 0. An element at y -500 with height 100 and margin 0.5 then gives newBottom
    // -600 and position 400 / 600, about 0.67.
    const float bandBottom = range * p - c;
    const float top = y + h / 2;
    const float bottom = y - h / 2;
    float newBottom;
    if (top > bandBottom + v) newBottom = top - v + h * margin;
    else if (bottom < bandBottom) newBottom = bottom - h * margin;
    else return std::nullopt;
    const float position = std::clamp((c + newBottom) / range, 0.0f, 1.0f);
    if (!std::isfinite(position)) return std::nullopt;
    return position;
}

}  // namespace PagingMath
