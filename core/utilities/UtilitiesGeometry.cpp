// Overlaps and size comparisons.
#include <algorithm>
#include <cmath>

#include "core/utilities/Utilities.h"

// Compares and fits flat sizes and boxes. Intersects needs a real overlap on both axes, so
// touching edges do not count, and area is an empty rect when it returns false. Because area is
// reset before the inputs are read, it must not be the same object as r1 or r2.
bool Utilities::Intersects(const engine::Rect& r1, const engine::Rect& r2, engine::Rect& area) {
    area = engine::Rect();
    if (!(r1.xMin() < r2.xMax() && r2.xMin() < r1.xMax() && r1.yMin() < r2.yMax() && r2.yMin() < r1.yMax()))
        return false;
    const float x = std::max(r1.xMin(), r2.xMin());
    const float y = std::max(r1.yMin(), r2.yMin());
    area = engine::Rect(x, y, std::min(r1.xMax(), r2.xMax()) - x, std::min(r1.yMax(), r2.yMax()) - y);
    return true;
}

// The result is relative to a, so swapping the boxes can change it; z is ignored. A 2x2 box a with
// a 1x1 overlap gives 25.
float Utilities::IntersectionPercentage(const AxisBox& a, const AxisBox& b) {
    const engine::Vector3 aMin = a.min(), aMax = a.max(), bMin = b.min(), bMax = b.max();
    // Without the clamp, gaps on both axes would multiply into a positive overlap.
    const float overlapX = std::max(0.0f, std::min(aMax.x, bMax.x) - std::max(aMin.x, bMin.x));
    const float overlapY = std::max(0.0f, std::min(aMax.y, bMax.y) - std::max(aMin.y, bMin.y));
    const float areaA = (aMax.x - aMin.x) * (aMax.y - aMin.y);
    // A box without area has nothing to cover; 0 rather than NaN.
    if (!(areaA > 0)) return 0;
    return std::nearbyint(100.0f * overlapX * overlapY / areaA);  // halves to even
}

// The tolerance is relative to size2, whose sides must not be zero: 95 against 100 is a ratio of
// 0.95 and passes with 0.1.
bool Utilities::SimilarSize(engine::Vector2 size1, engine::Vector2 size2, float tolerance) {
    const float widthRatio = size1.x / size2.x;
    const float heightRatio = size1.y / size2.y;
    return Approximately(widthRatio, 1.0f, tolerance) && Approximately(heightRatio, 1.0f, tolerance);
}

engine::Vector2 Utilities::FitSizeIntoRect(engine::Vector2 spriteSize, engine::Vector2 uiSize, float maxWidth,
                                           float maxHeight) {
    const float aspect = spriteSize.x / spriteSize.y;
    const float boxRatio = maxWidth / maxHeight;
    float scale = 1;
    // The sprite's shape picks the limiting side, and uiSize is only ever shrunk. A 200x100 sprite
    // in a 100x100 box is limited by width, so a uiSize of 400x200 is scaled by 0.25 to 100x50.
    if (aspect >= boxRatio) {
        if (uiSize.x > maxWidth) scale = maxWidth / uiSize.x;
    } else if (uiSize.y > maxHeight) {
        scale = maxHeight / uiSize.y;
    }
    return uiSize * scale;
}
