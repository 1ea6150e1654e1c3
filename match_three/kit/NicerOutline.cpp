/*
 * Builds a text outline by copying a graphic's vertices, and tells through its setters whether a
 * setting really changed. ModifyMesh works from the colour, distance and alpha switch they stored
 * and turns n vertices into 9n.
 */
#include "match_three/kit/NicerOutline.h"

#include <algorithm>

namespace match_three {

bool NicerOutline::SetEffectColor(Color8 c) {
    const bool changed = c.r != color.r || c.g != color.g || c.b != color.b || c.a != color.a;
    color = c;
    return changed;
}

bool NicerOutline::SetEffectDistance(engine::Vector2 d) {
    // Clamped before the comparison, so asking for 700 when 600 is already set counts as no
    // change.
    d.x = std::clamp(d.x, -600.0f, 600.0f);
    d.y = std::clamp(d.y, -600.0f, 600.0f);
    if (d.x == distance.x && d.y == distance.y) return false;
    distance = d;
    return true;
}

bool NicerOutline::SetUseGraphicAlpha(bool use) {
    const bool changed = use != graphicAlpha;
    graphicAlpha = use;
    return changed;
}

float NicerOutline::BestFitScale(int chosenSize, int largestSize) {
    // A chosen size of 20 with a largest of 41 gives 0.5. A largest size of 1 would divide by
    // zero, so 1 and below leave the distance as it is.
    return largestSize > 1 ? static_cast<float>(chosenSize) / static_cast<float>(largestSize - 1) : 1.0f;
}

void NicerOutline::ModifyMesh(std::vector<OutlineVertex>& vertices, float bestFitScale) const {
    const float dx = distance.x * bestFitScale, dy = distance.y * bestFitScale;
    const engine::Vector2 offsets[8] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy},
                                        {dx, 0},  {-dx, 0},  {0, dy},   {0, -dy}};
    // Each pass shifts the block the previous pass appended (the graphic's own
    // vertices first) and appends an unchanged copy of it, so the unshifted
    // vertices end up last and are drawn on top.
    size_t start = 0;
    const size_t count = vertices.size();
    for (const engine::Vector2& offset : offsets) {
        // A pass adds count vertices, which is never more than the list already holds, so doubling
        // gives it room to the end.
        if (vertices.capacity() < vertices.size() * 2) vertices.reserve(vertices.size() * 2);
        for (size_t i = start; i < start + count; ++i) {
            vertices.push_back(vertices[i]);
            OutlineVertex& v = vertices[i];
            v.position = {v.position.x + offset.x, v.position.y + offset.y};
            // v still has the graphic's own alpha, because each pass works on an untouched copy.
            // The shadow's alpha therefore does not fade from pass to pass: 128 with 128 gives 64
            // in all eight.
            const uint8_t alpha = graphicAlpha ? static_cast<uint8_t>(color.a * v.a / 255) : color.a;
            v.r = color.r;
            v.g = color.g;
            v.b = color.b;
            v.a = alpha;
        }
        start += count;
    }
}

}  // namespace match_three
