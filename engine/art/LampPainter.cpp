/*
 * Paints a standing lamp from a SpriteDef and returns the finished surface. PaintLamp reads the
 * size, the colours and the shade and stand names, with a default for each, then draws the stand
 * and leaves the rest to Shade. Both work on the same PixelCanvas from back to front, so the shade
 * goes on last and lies over the stand.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/DecorPainters.h"
#include "engine/art/PaintShapes.h"

namespace engine {

namespace {

// The shade centred on cx with its top at `top`: pleated drum, fringed drum,
// a dome of coloured glass, a lantern or a banker's green half-cylinder.
void Shade(PixelCanvas& c, const std::string& kind, float cx, float top, float w, float h, Color body, Color trim, Color accent) {
    // Light spilling from the open bottom: an ellipse centred on the shade's lower edge. It is
    // drawn first so that the shade covers its upper half. The accent's own alpha is replaced by
    // 0.55.
    c.FillShape([=](float x, float y) { return Length((x - cx) / (w * 0.5f), (y - top - h) / (h * 0.12f + 2)) * 10 - 10; },
                Color(accent.r, accent.g, accent.b, 0.55f));
    if (kind == "tiffany") {
        const Color tiles[] = {body, Color::RGBA8(220, 120, 60), Color::RGBA8(90, 150, 90), Color::RGBA8(240, 200, 90), Color::RGBA8(180, 70, 70)};
        for (int y = int(top); y < int(top + h); ++y)
            for (int x = int(cx - w / 2); x < int(cx + w / 2); ++x) {
                const float nx = (float(x) - cx) / (w / 2), ny = (top + h - float(y)) / h;
                // Keeps the upper half of an ellipse. It also drops columns left of nx = -1, which
                // int() truncation can let in, so the tile index below cannot go negative.
                if (nx * nx + ny * ny > 1) continue;
                // Odd rings shift by half a tile, like brickwork. At nx = 0, ny = 0.3 the ring is
                // 1 and seg is int(5.5) = 5, giving tile (3 + 5) % 5 = 3.
                const int ring = int(ny * 4), seg = int((nx + 1) * 5 + float(ring % 2) * 0.5f);
                Color col = tiles[(ring * 3 + seg) % 5];
                const float fx = std::fmod((nx + 1) * 5 + float(ring % 2) * 0.5f, 1.0f), fy = std::fmod(ny * 4, 1.0f);
                // The first 8% of each tile, across and up, becomes the leading between the panes.
                if (fx < 0.08f || fy < 0.08f) col = trim;
                c.Blend(x, y, col, 1);
            }
        Box(c, cx - w / 2, top + h - 3, w, 5, trim, 2);
        return;
    }
    if (kind == "lantern") {
        // The cap widens by 0.9 px on each side per pixel down and is cut off at a fifth of the
        // height, where the glass begins.
        c.FillShape([=](float x, float y) { return std::max(std::abs(x - cx) - (w * 0.1f + (y - top) * 0.9f), std::max(top - y, y - top - h * 0.2f)); }, trim);
        Box(c, cx - w * 0.32f, top + h * 0.2f, w * 0.64f, h * 0.7f, accent, 3);
        for (float x : {cx - w * 0.32f, cx - 2, cx + w * 0.32f - 4}) Box(c, x, top + h * 0.2f, 4, h * 0.7f, trim, 1);
        Box(c, cx - w * 0.38f, top + h * 0.88f, w * 0.76f, h * 0.12f, trim, 2);
        return;
    }
    if (kind == "banker") {
        c.FillShape([=](float x, float y) {
            // The ellipse is centred on the bottom edge, and the second term cuts away its lower
            // half.
            return std::max((Length((x - cx) / (w * 0.5f), (y - top - h) / h) - 1) * h, y - top - h);
        }, body, [](Color col, float y01) { return Lighter(col, 0.35f * (1 - y01)); });
        Box(c, cx - w / 2, top + h - 3, w, 4, trim, 2);
        return;
    }
    c.FillShape([=](float x, float y) {
        // Any kind not handled above gets this drum. Its half width grows from about 0.29 w at the
        // top to 0.5 w at the bottom.
        const float t = std::clamp((y - top) / h, 0.0f, 1.0f);
        return std::max(std::abs(x - cx) - w * (0.28f + 0.2f * t) / 0.96f, std::max(top - y, y - top - h));
    }, body, [](Color col, float y01) { return Lighter(col, 0.25f * (1 - y01)); });
    if (kind == "fringe")
        for (float x = cx - w * 0.48f; x < cx + w * 0.48f; x += 5) Box(c, x, top + h, 2, h * 0.16f, trim, 1);
}

}  // namespace

// A lamp: its shade over a pole on a round foot, on three splayed legs, or
// hung from an arc that reaches over from a foot at one side.
PaintedSprite PaintLamp(const SpriteDef& d) {
    const int w = d.width ? d.width : 100, h = d.height ? d.height : 300;
    const float W = float(w), H = float(h);
    const Color body = d.ColorParam("body").value_or(Color::RGBA8(248, 230, 192));
    const Color trim = d.ColorParam("trim").value_or(Darker(body, 0.5f));
    const Color accent = d.ColorParam("accent").value_or(Color::RGBA8(255, 233, 160));
    const std::string shade = TextParam(d, "shade", "pleated"), stand = TextParam(d, "stand", "pole");
    PixelCanvas c(w, h);
    if (stand == "arc") {
        // The ring's leftmost point is at footX, level with cy, so the upright below cy continues
        // the arc without a step.
        const float footX = W * 0.16f, R = W * 0.6f, cy = H * 0.32f;
        c.FillShape([=](float x, float y) {
            const float ring = std::abs(Length(x - (footX + R), y - cy) - R) - 2.5f;
            return y > cy ? std::abs(x - footX) - 2.5f + std::max(0.0f, y - H * 0.95f) : (x > footX + R * 1.75f ? 10.0f : ring);
        }, trim);
        ShadedBox(c, 0, H * 0.93f, W * 0.34f, H * 0.07f, trim, 4);
        const float sw = W * 0.38f, sh = std::min(W * 0.3f, H * 0.12f);
        Box(c, W * 0.86f - 1.5f, cy - R * 0.25f, 3, H * 0.06f, trim);
        // An arc lamp swaps the default pleated shade for the banker one; other names pass
        // through.
        Shade(c, shade == "pleated" ? "banker" : shade, W * 0.82f, cy - R * 0.25f + H * 0.05f, sw, sh, body, trim, accent);
        return {c.ToSurface(), {}};
    }
    const float shadeH = std::min(H * 0.4f, W * (shade == "banker" ? 0.35f : 0.9f)), shadeW = W * 0.96f;
    // The banker pole runs a little way up into the shade, which is painted over it.
    const float poleTop = shade == "banker" ? shadeH * 0.9f : shadeH;
    if (stand == "tripod") {
        const float knee = H * 0.55f;
        for (float fx : {W * 0.08f, W * 0.5f, W * 0.92f}) Line(c, W / 2, knee, fx, H - 3, std::max(3.0f, W * 0.04f), trim);
        Box(c, W / 2 - W * 0.03f, poleTop, W * 0.06f, knee - poleTop + 2, trim, 2);
    } else {
        // The pole ends at 0.94 H, just inside the foot that starts at 0.93 H, so no gap shows.
        Box(c, W / 2 - W * 0.04f, poleTop, W * 0.08f, H - poleTop - H * 0.06f, trim, 2);
        ShadedBox(c, W * 0.25f, H * 0.93f, W * 0.5f, H * 0.07f, trim, 4);
    }
    Shade(c, shade, W / 2, 0, shadeW, shadeH, body, trim, accent);
    return {c.ToSurface(), {}};
}

}  // namespace engine
