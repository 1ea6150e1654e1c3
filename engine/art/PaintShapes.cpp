/*
 * Supplies the colour shifts, parameter lookups and basic shapes that the painters share. Each
 * drawing function wraps a distance formula, negative inside the shape and measured in about
 * pixels, and hands it to the canvas's FillShape with a colour.
 */
#include "engine/art/PaintShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Lighter(Color c, float t) { return Color::Lerp(c, Color(1, 1, 1, c.a), t); }
Color Darker(Color c, float t) { return Color::Lerp(c, Color(0, 0, 0, c.a), t); }

std::string StyleOf(const SpriteDef& d, const char* fallback) { return TextParam(d, "style", fallback); }

Palette PaletteOf(const SpriteDef& d, Color body, Color trim, Color accent) {
    return {d.ColorParam("body").value_or(body), d.ColorParam("trim").value_or(trim), d.ColorParam("accent").value_or(accent)};
}

std::string TextParam(const SpriteDef& d, const std::string& key, const std::string& fallback) {
    auto it = d.params.find(key);
    return it == d.params.end() ? fallback : it->second;
}

float TrapezoidDistance(float x, float y, float cx, float top, float bottom, float topHalf, float bottomHalf) {
    // The max avoids dividing by zero when top and bottom coincide. With top 110, bottom 176 and
    // half widths 12 and 54, y = 143 gives t = 0.5 and a half width of 33.
    const float t = std::clamp((y - top) / std::max(1.0f, bottom - top), 0.0f, 1.0f);
    return std::max(std::abs(x - cx) - (topHalf + (bottomHalf - topHalf) * t), std::max(top - y, y - bottom));
}

void Box(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius) {
    c.FillShape([=](float px, float py) { return RoundedRectDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, radius); },
                color);
}

void ShadedBox(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius) {
    c.FillShape([=](float px, float py) { return RoundedRectDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, radius); },
                color, [](Color col, float y01) { return y01 < 0.5f ? Lighter(col, 0.18f * (0.5f - y01)) : Darker(col, 0.2f * (y01 - 0.5f)); });
}

void Disc(PixelCanvas& c, float cx, float cy, float r, Color color) {
    c.FillShape([=](float px, float py) { return Length(px - cx, py - cy) - r; }, color);
}

void Ellipse(PixelCanvas& c, float cx, float cy, float rx, float ry, Color color) {
    // Scaling by the smaller radius brings the unitless result back to about pixels.
    const float r = std::min(rx, ry);
    c.FillShape([=](float px, float py) { return (Length((px - cx) / rx, (py - cy) / ry) - 1) * r; }, color);
}

float SegmentDistance(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    // Projects the point on the segment and clamps to its ends, which rounds them. A segment of
    // zero length counts as a point, so Line draws a dot.
    const float t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(x - x0 - dx * t, y - y0 - dy * t);
}

void Line(PixelCanvas& c, float x0, float y0, float x1, float y1, float width, Color color) {
    c.FillShape([=](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - width / 2; }, color);
}

}  // namespace engine
