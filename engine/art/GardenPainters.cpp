/*
 * Draws garden pieces from ellipses, boxes and distance functions and registers the painters by
 * style name. The bed, pond and hutch paint two canvases, a back and a front, so that flowers or
 * an animal can stand between them; the others fill one. Leaf positions and shades come from
 * Scatter, which depends only on its arguments, so repeated paints match. On each canvas later
 * shapes cover earlier ones, and sizes scale with the sprite.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

// A fixed scatter in 0..1, so every run paints the same leaves.
float Scatter(int k, int salt) {
    // Unsigned arithmetic wraps, so large products are well defined. The result runs from 0 to
    // 0.999: k 0 with salt 3 gives 121509, shifted to 474, so 0.474. Different salts give one item
    // unrelated values for x, y and shade; changing a salt moves the leaves.
    const unsigned v = unsigned(k) * 2654435761u ^ unsigned(salt) * 40503u;
    return float((v >> 8) % 1000u) / 1000.0f;
}

// A bed of earth behind a low edging; the flowers stand in the earth, the
// edging in front of their stems.
PaintedSprite Bed(const SpriteDef& d) {
    const int w = d.width ? d.width : 220, h = d.height ? d.height : 110;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(110, 75, 50), Color::RGBA8(170, 160, 150), Color::RGBA8(90, 150, 70));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    Ellipse(back, W / 2, H * 0.72f, W * 0.48f, H * 0.2f, body);
    for (int k = 0; k < 14; ++k)
        Ellipse(back, W * (0.08f + 0.84f * Scatter(k, 3)), H * (0.58f + 0.1f * Scatter(k, 5)), W * 0.05f, H * 0.1f, Darker(accent, 0.1f * Scatter(k, 7)));
    // Only the parameter's presence counts, not its value.
    const bool wood = d.params.count("planks");
    if (wood) {
        Box(front, 0, H * 0.76f, W, H * 0.2f, trim, 3);
        for (int k = 1; k < 5; ++k) Box(front, W * float(k) / 5 - 1, H * 0.78f, 2, H * 0.16f, Darker(trim, 0.2f));
    } else {
        for (int k = 0; k < 9; ++k) {
            // The row of stones arches slightly: at height 110 the end ones sit at y 94.6 and the
            // middle one at 90.2.
            const float x = W * (0.06f + 0.88f * float(k) / 8), y = H * 0.86f - std::sin(float(k) / 8 * 3.14159f) * H * 0.04f;
            Ellipse(front, x, y, W * 0.065f, H * 0.1f, Darker(trim, 0.15f * Scatter(k, 11)));
        }
    }
    return {back.ToSurface(), {}, front.ToSurface()};
}

// A small round pond in a ring of stones.
PaintedSprite Pond(const SpriteDef& d) {
    const int w = d.width ? d.width : 240, h = d.height ? d.height : 110;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(90, 160, 210), Color::RGBA8(170, 165, 160), Color::RGBA8(120, 180, 90));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    const float cy = H * 0.62f;
    // The stones of the far rim lie behind the water, the near ones (a little
    // larger) in front of it.
    const auto stones = [&](PixelCanvas& c, bool near, float rx, float ry) {
        // Both passes walk the same 18 angles and each stone belongs to just one of them. Y grows
        // downward, so a sine above 0.2 means the near side: stones 1 to 8, leaving ten for the
        // far rim.
        for (int k = 0; k < 18; ++k) {
            const float a = float(k) / 18 * 6.2832f;
            if ((std::sin(a) > 0.2f) != near) continue;
            Ellipse(c, W / 2 + std::cos(a) * W * 0.44f, cy + std::sin(a) * H * 0.3f, W * rx, H * ry, Darker(trim, 0.12f * Scatter(k, 1)));
        }
    };
    stones(back, false, 0.06f, 0.09f);
    // The water must follow the far stones, since it covers their inner edges.
    Ellipse(back, W / 2, cy, W * 0.42f, H * 0.28f, body);
    Ellipse(back, W / 2 - W * 0.1f, cy - H * 0.06f, W * 0.16f, H * 0.05f, Lighter(body, 0.3f));
    Ellipse(back, W * 0.74f, cy + H * 0.05f, W * 0.06f, H * 0.04f, accent);
    stones(front, true, 0.065f, 0.1f);
    return {back.ToSurface(), {}, front.ToSurface()};
}

// A wooden hutch on legs under a pitched roof; its pet looks out through the
// wire of the run.
PaintedSprite Hutch(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 170;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(190, 140, 90), Color::RGBA8(130, 80, 50), Color::RGBA8(230, 200, 140));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    const float top = H * 0.24f, bottom = H * 0.8f;
    for (float x : {W * 0.08f, W * 0.86f}) Box(back, x, bottom - 4, W * 0.06f, H - bottom + 4, trim, 2);
    ShadedBox(back, W * 0.04f, top, W * 0.92f, bottom - top, body, 4);
    Box(back, W * 0.4f, top + 8, W * 0.52f, bottom - top - 16, Darker(body, 0.45f), 3);
    Box(back, W * 0.08f, top + 8, W * 0.28f, bottom - top - 16, Lighter(body, 0.1f), 3);
    Disc(back, W * 0.3f, (top + bottom) / 2, 3, trim);
    Box(back, W * 0.42f, bottom - 14, W * 0.48f, 6, accent, 2);
    // The wire goes on the front canvas, so the pet ends up behind it. Both loops include the two
    // outer edges of the run; at 200 x 170 the bars are 13 pixels apart and the cross wires 19.8.
    // Their rectangle must match the dark opening on the back canvas.
    for (int k = 0; k < 9; ++k) Box(front, W * (0.4f + 0.52f * float(k) / 8) - 1, top + 8, 2, bottom - top - 16, Color(0.85f, 0.85f, 0.88f, 0.8f));
    for (int k = 0; k < 5; ++k) Box(front, W * 0.4f, top + 8 + (bottom - top - 16) * float(k) / 4 - 1, W * 0.52f, 2, Color(0.85f, 0.85f, 0.88f, 0.8f));
    // A triangle from 3% of the height down to the top of the box at the sprite's sides, cut off 4
    // pixels lower to overlap the box. Being in front, it also hides whatever rises above the run.
    front.FillShape([=](float x, float y) {
        return std::max(y - top - 4, std::abs(x - W / 2) * ((top - H * 0.03f) / (W * 0.5f)) + H * 0.03f - y);
    }, trim, [](Color col, float y01) { return Lighter(col, 0.2f * (1 - y01)); });
    return {back.ToSurface(), {}, front.ToSurface()};
}

// A leafy shrub, round or clipped square, with clusters of flowers or spikes
// (lavender) in the accent colour.
PaintedSprite Bush(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 170;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(80, 150, 70), Color::RGBA8(50, 100, 45), Color::RGBA8(170, 150, 230));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    const std::string shape = TextParam(d, "shape", "round"), flowers = TextParam(d, "flowers", "");
    PixelCanvas c(w, h);
    if (shape == "box") {
        ShadedBox(c, W * 0.04f, H * 0.12f, W * 0.92f, H * 0.84f, body, W * 0.08f);
        // Leaf centres stay far enough in for the discs to remain within the box's sides; the trim
        // strip painted afterwards covers the lowest ones.
        for (int k = 0; k < 60; ++k)
            Disc(c, W * (0.08f + 0.84f * Scatter(k, 2)), H * (0.16f + 0.76f * Scatter(k, 4)), W * 0.03f,
                 Scatter(k, 6) > 0.5f ? Lighter(body, 0.15f) : Darker(body, 0.15f));
        Box(c, W * 0.04f, H * 0.9f, W * 0.92f, H * 0.08f, trim, 3);
    } else {
        for (int k = 0; k < 26; ++k) {
            const float a = Scatter(k, 1) * 3.14159f, r = 0.25f + 0.2f * Scatter(k, 2);
            // The sine is never negative here, so centres only rise from 0.9 of the height, up to
            // about 0.18, which heaps the discs into a dome.
            const float x = W / 2 + std::cos(a) * W * r * 1.1f * (Scatter(k, 9) > 0.5f ? 1 : -1), y = H * 0.9f - std::sin(a) * H * r * 1.6f;
            Disc(c, x, y, W * (0.12f + 0.06f * Scatter(k, 3)), Color::Lerp(trim, body, 0.4f + 0.6f * Scatter(k, 5)));
        }
    }
    // Flowers go over the leaves; a value other than spikes or clusters leaves the bush plain.
    if (flowers == "spikes") {
        for (int k = 0; k < 16; ++k) {
            const float x = W * (0.12f + 0.76f * float(k) / 15), len = H * (0.3f + 0.2f * Scatter(k, 8));
            // Outer stems start lower, 0.65 of the height against about 0.55 in the middle, and
            // lean outward by up to 7.5% of the width, making a fan.
            const float base = H * 0.55f + H * 0.1f * std::abs(float(k) - 7.5f) / 7.5f;
            Line(c, x, base, x + (float(k) - 7.5f) * W * 0.01f, base - len, 2, trim);
            // Five florets climb from 40% to 92% of the stem. The index j + k * 5 differs for each
            // floret, so each draws its own shade.
            for (int j = 0; j < 5; ++j)
                Ellipse(c, x + (float(k) - 7.5f) * W * 0.01f * (0.4f + 0.12f * float(j)), base - len * (0.4f + 0.13f * float(j)), W * 0.018f, H * 0.03f,
                        Color::Lerp(accent, Darker(accent, 0.3f), Scatter(j + k * 5, 4)));
        }
    } else if (flowers == "clusters") {
        for (int k = 0; k < 7; ++k) {
            const float cx = W * (0.18f + 0.64f * Scatter(k, 12)), cy = H * (0.3f + 0.4f * Scatter(k, 13));
            for (int j = 0; j < 9; ++j) {
                const float a = float(j) * 0.7f;
                // The remainder j % 3 places discs at the centre or on one of two rings. Both axes
                // use the width, which keeps a cluster round in a tall or wide sprite.
                Disc(c, cx + std::cos(a) * W * 0.045f * float(j % 3), cy + std::sin(a) * W * 0.045f * float(j % 3), W * 0.028f,
                     Color::Lerp(accent, Lighter(accent, 0.4f), Scatter(j, k)));
            }
        }
    }
    return {c.ToSurface(), {}};
}

// A wooden lattice against the wall for climbers; their emoji go over it.
PaintedSprite Trellis(const SpriteDef& d) {
    const int w = d.width ? d.width : 150, h = d.height ? d.height : 200;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(240, 235, 225), Color::RGBA8(90, 150, 70), Color::RGBA8(90, 150, 70));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    c.FillShape([=](float x, float y) {
        if (x < 4 || x > W - 4 || y < 4 || y > H - 4) return 1.0f;
        // Two sets of diagonal slats, one every 30 pixels. The 3000 keeps x - y positive for fmod
        // below the diagonal and, as a multiple of 30, leaves the pattern in place.
        const float a = std::fmod(x + y, 30.0f), b = std::fmod(x - y + 3000.0f, 30.0f);
        return std::min(std::abs(a - 15), std::abs(b - 15)) - 2.0f;
    }, body);
    Box(c, 0, 0, W, 6, Darker(body, 0.1f), 2);
    Box(c, 0, H - 6, W, 6, Darker(body, 0.1f), 2);
    for (int k = 0; k < 30; ++k)
        Ellipse(c, W * (0.1f + 0.8f * Scatter(k, 21)), H * (0.08f + 0.86f * Scatter(k, 22)), W * 0.06f, W * 0.035f, Color::Lerp(trim, accent, Scatter(k, 23)));
    return {c.ToSurface(), {}};
}

// A garden gnome: pointed hat, white beard, coat and boots, on a little base.
PaintedSprite Gnome(const SpriteDef& d) {
    const int w = d.width ? d.width : 90, h = d.height ? d.height : 140;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(70, 110, 180), Color::RGBA8(210, 50, 40), Color::RGBA8(250, 220, 190));
    PixelCanvas c(w, h);
    auto shaded = [](Color col, float y01) { return Darker(col, 0.15f * y01); };
    Ellipse(c, W / 2, H * 0.95f, W * 0.42f, H * 0.05f, Color::RGBA8(150, 145, 140));
    for (float x : {W * 0.32f, W * 0.68f}) Ellipse(c, x, H * 0.9f, W * 0.14f, H * 0.05f, Color::RGBA8(80, 50, 30));
    c.FillShape([=](float x, float y) { return (Length((x - W / 2) / (W * 0.36f), (y - H * 0.7f) / (H * 0.22f)) - 1) * W * 0.3f; },
                colours.body, shaded);
    Box(c, W * 0.16f, H * 0.72f, W * 0.68f, H * 0.05f, Color::RGBA8(90, 60, 30), 2);
    Disc(c, W / 2, H * 0.42f, W * 0.2f, colours.accent);
    // The beard's half width grows from 0.1 of the width at the chin to 0.36 near its tip, for
    // example 0.23 at 0.6 of the height. It follows the belt, covering its middle, and the hat
    // then overlaps the head.
    c.FillShape([=](float x, float y) {
        return std::max(std::abs(x - W / 2) - W * 0.26f * std::clamp((y - H * 0.45f) / (H * 0.3f), 0.0f, 1.0f) - W * 0.1f,
                        std::max(H * 0.46f - y, y - H * 0.76f));
    }, Color::RGBA8(248, 248, 245));
    // The centre line shifts right with height above the brim, so the tip leans about 7 pixels at
    // height 140 while the brim stays centred.
    c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2 + (H * 0.36f - y) * 0.15f, H * 0.02f, H * 0.36f, W * 0.02f, W * 0.3f); },
                colours.trim, shaded);
    Disc(c, W / 2, H * 0.44f, W * 0.06f, Color::RGBA8(240, 150, 130));
    for (float x : {W * 0.42f, W * 0.58f}) Disc(c, x, H * 0.38f, W * 0.025f, Color::RGBA8(40, 30, 30));
    return {c.ToSurface(), {}};
}

}  // namespace

void AddGardenPainters(PiecePainterTable& table) {
    table["bed"] = Bed;
    table["pond"] = Pond;
    table["hutch"] = Hutch;
    table["bush"] = Bush;
    table["trellis"] = Trellis;
    table["gnome"] = Gnome;
}

}  // namespace engine
