/*
 * Paints a window from the outside in: shutters, frame, sky, hill, tree, then tint, leading, bars
 * and sill on top. One distance function, shape, gives the outline at a chosen inset; inset 0 is
 * the frame's outer edge and inset `frame` the opening. The view and what lies over it are clipped
 * by a max with that opening, so a new outline needs a change in shape alone.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/DecorPainters.h"
#include "engine/art/PaintShapes.h"

namespace engine {

// A window in its frame with a view of a hill and a tree: square, arched or
// round; with shutters, leaded diamonds or the angled sides of a bay.
PaintedSprite PaintWindow(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 200;
    const float W = float(w), H = float(h);
    const Color trim = d.ColorParam("trim").value_or(Color::RGBA8(244, 241, 234));
    const Color accent = d.ColorParam("accent").value_or(Color::RGBA8(240, 192, 80));
    const Color sky = d.ColorParam("sky").value_or(Color::RGBA8(150, 205, 240));
    const bool arch = d.params.count("arch"), round = d.params.count("round"), shutters = d.params.count("shutters");
    PixelCanvas c(w, h);
    // The frame's box; shutters take the sides.
    const float x0 = shutters ? W * 0.2f : 0, x1 = shutters ? W * 0.8f : W, fw = x1 - x0, cx = (x0 + x1) / 2;
    const float bottom = round ? H : H * 0.92f;
    // Negative inside. `round` is tested first, so it wins when `arch` is set too.
    auto shape = [=](float x, float y, float inset) {
        if (round) return Length(x - cx, y - H / 2) - (std::min(fw, H) / 2 - inset);
        const float rect = RoundedRectDistance(x, y, cx, bottom / 2, fw / 2 - inset, bottom / 2 - inset, 6);
        if (!arch) return rect;
        // The cap of 45% of bottom leaves straight sides under the arch: at 200 x 200, ry =
        // min(100, 82.8) = 82.8.
        const float ry = std::min(fw / 2, bottom * 0.45f), rx = fw / 2;
        const float lower = RoundedRectDistance(x, y, cx, (ry + bottom) / 2, rx - inset, (bottom - ry) / 2 - inset, 4);
        const float dome = (Length((x - cx) / (rx - inset), (y - ry) / (ry - inset)) - 1) * (ry - inset);
        return std::min(lower, std::max(dome, y - ry - 1));
    };
    if (shutters)
        for (float sx : {0.0f, x1}) {
            // The 2-pixel shift on the right and the width less 2 leave the same gap beside the
            // frame on both sides: with W = 200 the shutters cover 0 to 38 and 162 to 200.
            ShadedBox(c, sx + (sx > 0 ? 2.0f : 0.0f), H * 0.02f, W * 0.2f - 2, bottom - H * 0.02f, accent, 4);
            for (int k = 1; k < 9; ++k) Box(c, sx + W * 0.03f, H * 0.02f + (bottom - H * 0.04f) * float(k) / 9, W * 0.14f, 2, Darker(accent, 0.25f));
        }
    const float frame = std::min(fw, H) * 0.08f;
    c.FillShape([=](float x, float y) { return shape(x, y, 0); }, trim, [](Color col, float y01) { return Darker(col, 0.12f * y01); });
    c.FillShape([=](float x, float y) { return shape(x, y, frame); }, sky, [](Color col, float y01) { return Lighter(col, 0.45f * (1 - y01)); });
    c.FillShape([=](float x, float y) {
        return std::max(shape(x, y, frame), Length((x - x0 - fw * 0.3f) / (fw * 0.6f), (y - bottom * 1.05f) / (bottom * 0.35f)) * bottom * 0.3f - bottom * 0.3f);
    }, Color::RGBA8(120, 180, 100));
    c.FillShape([=](float x, float y) { return std::max(shape(x, y, frame), Length(x - x0 - fw * 0.72f, y - bottom * 0.58f) - fw * 0.1f); },
                Color::RGBA8(80, 150, 80));
    if (d.params.count("bay"))
        for (float sx : {x0, x0 + fw * 0.72f})
            c.FillShape([=](float x, float y) { return std::max(shape(x, y, frame), std::max(sx - x, x - sx - fw * 0.28f)); }, Color(0.2f, 0.25f, 0.35f, 0.18f));
    if (d.params.count("leaded"))
        c.FillShape([=](float x, float y) {
            const float cell = std::max(12.0f, fw * 0.11f);
            // fmod of a negative number is negative, which would upset the pattern where y exceeds
            // x; adding 4000 keeps x - y positive while y leads by less than that.
            const float a = std::fmod(x + y, cell), b = std::fmod(x - y + 4000.0f, cell);
            return std::max(shape(x, y, frame), std::min(std::abs(a - cell / 2), std::abs(b - cell / 2)) - 0.9f);
        }, Color::RGBA8(70, 70, 76));
    const int panes = int(d.FloatParam("panes", 2));
    const float bar = std::max(4.0f, std::min(fw, H) * 0.03f);
    // An inset of frame - 1 runs the bars one pixel into the frame, so no sky shows at their ends.
    auto inside = [=](float x, float y, float dist) { return std::max(shape(x, y, frame - 1), dist); };
    // Bars stand between panes: 2 panes give one bar at the middle, 3 give two at the thirds, and
    // 1 or fewer give none.
    for (int i = 1; i < panes; ++i) {
        const float bx = x0 + fw * float(i) / float(panes);
        c.FillShape([=](float x, float y) { return inside(x, y, std::abs(x - bx) - bar / 2); }, trim);
    }
    const int rows = int(d.FloatParam("rows", 2));
    for (int i = 1; i < rows; ++i) {
        const float by = (round ? H : bottom) * float(i) / float(rows);
        c.FillShape([=](float x, float y) { return inside(x, y, std::abs(y - by) - bar / 2); }, trim);
    }
    // The sill overhangs the canvas by 2 pixels at both sides, which hides most of its rounded
    // ends. A round window fills the full height and leaves no strip for one.
    if (!round) Box(c, -2, bottom - 2, W + 4, H - bottom + 2, Darker(trim, 0.15f), 3);
    return {c.ToSurface(), {}};
}

}  // namespace engine
