#pragma once
// The few shapes every furniture painter is built from: boxes, shaded boxes,
// discs, lines and ellipses in pixel coordinates (y down), and colour shifts.
#include <string>

#include "engine/art/PixelCanvas.h"
#include "engine/art/SpriteManifest.h"

namespace engine {

Color Lighter(Color c, float t);
Color Darker(Color c, float t);
// The manifest entry's "style", or `fallback`.
std::string StyleOf(const SpriteDef& d, const char* fallback);

// A piece's three colours, each the entry's own or the given default.
struct Palette {
    Color body, trim, accent;
};
Palette PaletteOf(const SpriteDef& d, Color body, Color trim, Color accent);
// The entry's text parameter, or `fallback`.
std::string TextParam(const SpriteDef& d, const std::string& key, const std::string& fallback);

// A filled box from its left, top, width and height.
void Box(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius = 0);
// The same, lit from above: lighter top half, darker bottom half.
void ShadedBox(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius = 0);
void Disc(PixelCanvas& c, float cx, float cy, float r, Color color);
void Ellipse(PixelCanvas& c, float cx, float cy, float rx, float ry, Color color);
// A straight stroke with round ends.
void Line(PixelCanvas& c, float x0, float y0, float x1, float y1, float width, Color color);
// Distance to a trapezoid centred on cx from `top` to `bottom`, its half
// width growing from topHalf to bottomHalf (a lamp shade, a pot).
float TrapezoidDistance(float x, float y, float cx, float top, float bottom, float topHalf, float bottomHalf);
// Signed distance to the segment (x0, y0)-(x1, y1).
float SegmentDistance(float x, float y, float x0, float y0, float x1, float y1);

}  // namespace engine
