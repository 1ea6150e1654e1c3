/*
 * Draws household devices, clocks and instruments from simple shapes, and registers each painter
 * in a table under its style name. A painter takes the sprite's size, or its own default when a
 * dimension is zero, then a palette with its own fallback colours, and paints on a fresh canvas.
 * Nearly all measures are fractions of that size, so a piece stretches with its sprite. Later
 * shapes cover earlier ones, so the order of calls is the depth order. Custom shapes are distance
 * functions: negative inside, positive outside, with max cutting one shape by another and min
 * joining them.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

// Each disc covers the middle of the one before, so what stays visible is a rim, a dark surround,
// a paler cone and a dark centre.
void Cone(PixelCanvas& c, float cx, float cy, float r, Color trim) {
    Disc(c, cx, cy, r, Darker(trim, 0.3f));
    Disc(c, cx, cy, r * 0.82f, Color::RGBA8(50, 48, 52));
    Disc(c, cx, cy, r * 0.55f, Color::RGBA8(75, 72, 78));
    Disc(c, cx, cy, r * 0.22f, Color::RGBA8(30, 28, 32));
}

// A clock face with twelve marks and two hands.
void Face(PixelCanvas& c, float cx, float cy, float r, Color face, Color rim) {
    Disc(c, cx, cy, r, rim);
    Disc(c, cx, cy, r * 0.84f, face);
    for (int k = 0; k < 12; ++k) {
        const float a = float(k) * 3.14159f / 6;
        // The marks sit at 0.68 of the radius, inside the 0.84 face, and keep a minimum size of
        // 1.2 pixels so small clocks still show them.
        Disc(c, cx + std::cos(a) * r * 0.68f, cy + std::sin(a) * r * 0.68f, std::max(1.2f, r * 0.06f), Darker(rim, 0.3f));
    }
    // Y grows downward, so this hand points straight up and the next one right and slightly down.
    Line(c, cx, cy, cx, cy - r * 0.55f, std::max(2.0f, r * 0.09f), Color::RGBA8(40, 30, 25));
    Line(c, cx, cy, cx + r * 0.4f, cy + r * 0.1f, std::max(2.0f, r * 0.09f), Color::RGBA8(40, 30, 25));
}

// A cabinet speaker: cones behind an optional cloth grille, on legs when retro.
PaintedSprite Speaker(const SpriteDef& d) {
    const int w = d.width ? d.width : 90, h = d.height ? d.height : 140;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(160, 110, 70), Color::RGBA8(90, 60, 40), Color::RGBA8(200, 170, 120));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    const bool legs = d.params.count("legs");
    const float bottom = legs ? H * 0.86f : H;
    // The legs splay outward: at width 90 the left one runs from x 16.2 to 12.6, the right one
    // from 73.8 to 77.4. They start 4 pixels above the cabinet's bottom edge, and the cabinet
    // painted next hides the joint.
    if (legs)
        for (float x : {W * 0.14f, W * 0.78f}) Line(c, x + W * 0.04f, bottom - 4, x + (x < W / 2 ? -1.0f : 1.0f) * W * 0.04f + W * 0.04f, H - 2, 5, trim);
    ShadedBox(c, 0, 0, W, bottom, body, legs ? W * 0.16f : 5);
    // At least one cone, because the spacing below is divided by this count.
    const int cones = std::max(1, int(d.FloatParam("cones", 2)));
    if (d.params.count("grille")) {
        Box(c, W * 0.1f, H * 0.08f, W * 0.8f, bottom - H * 0.16f, accent, W * 0.1f);
        c.FillShape([=](float x, float y) {
            if (x < W * 0.12f || x > W * 0.88f || y < H * 0.1f || y > bottom - H * 0.1f) return 1.0f;
            return std::abs(std::fmod(y, 6.0f) - 3) - 0.6f;
        }, Darker(accent, 0.15f));
        Disc(c, W * 0.76f, bottom - H * 0.05f, std::max(2.0f, W * 0.03f), Color::RGBA8(240, 200, 80));
    } else {
        const float step = (bottom - H * 0.12f) / float(cones);
        for (int k = 0; k < cones; ++k) {
            // The lowest cone may be larger, but a radius of 0.42 step keeps neighbours apart. At
            // 90 x 140 without legs, step is 61.6 and the cap 25.9, so the upper cone gets 23.4
            // and the lower one 25.9 instead of 34.2.
            const float r = std::min(W * (k == cones - 1 ? 0.38f : 0.26f), step * 0.42f);
            Cone(c, W / 2, H * 0.06f + step * (float(k) + 0.5f), r, trim);
        }
        Box(c, W * 0.3f, bottom - H * 0.06f, W * 0.4f, H * 0.025f, Darker(body, 0.4f), 2);
    }
    return {c.ToSurface(), {}};
}

// A flat screen on a foot, or an old set in a wooden cabinet with knobs.
PaintedSprite Tv(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 150;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(40, 40, 46), Color::RGBA8(70, 70, 78), Color::RGBA8(110, 170, 230));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // Shared by both kinds of set. The glass fades from a lighter to a darker accent, and the
    // translucent streak must come after it to read as a reflection.
    auto screen = [&](float x, float y, float sw, float sh, float radius) {
        c.FillShape([=](float px, float py) { return RoundedRectDistance(px, py, x + sw / 2, y + sh / 2, sw / 2, sh / 2, radius); }, accent,
                    [](Color col, float y01) { return Color::Lerp(Lighter(col, 0.35f), Darker(col, 0.35f), y01); });
        Line(c, x + sw * 0.12f, y + sh * 0.75f, x + sw * 0.4f, y + sh * 0.15f, std::max(3.0f, sw * 0.03f), Color(1, 1, 1, 0.25f));
    };
    // A missing kind means flat; any other value paints the old set.
    if (TextParam(d, "kind", "flat") == "flat") {
        Box(c, W * 0.44f, H * 0.8f, W * 0.12f, H * 0.14f, trim);
        Ellipse(c, W / 2, H * 0.95f, W * 0.22f, H * 0.04f, trim);
        Box(c, 0, 0, W, H * 0.8f, body, 5);
        screen(W * 0.03f, H * 0.04f, W * 0.94f, H * 0.72f, 2);
    } else {
        for (float x : {W * 0.1f, W * 0.84f}) Box(c, x, H * 0.84f, W * 0.06f, H * 0.16f, trim, 2);
        ShadedBox(c, 0, 0, W, H * 0.86f, body, 10);
        // This dark surround shows as a border around the screen, 3% of the width at the sides and
        // 4% of the height above and below.
        Box(c, W * 0.05f, H * 0.07f, W * 0.66f, H * 0.72f, Darker(body, 0.4f), 14);
        screen(W * 0.08f, H * 0.11f, W * 0.6f, H * 0.64f, 16);
        Box(c, W * 0.75f, H * 0.08f, W * 0.2f, H * 0.7f, Darker(body, 0.15f), 4);
        for (float y : {0.22f, 0.42f}) {
            Disc(c, W * 0.85f, H * y, W * 0.055f, trim);
            Disc(c, W * 0.85f, H * y, W * 0.025f, Lighter(trim, 0.4f));
        }
        for (int k = 0; k < 4; ++k) Box(c, W * 0.78f, H * (0.56f + 0.05f * float(k)), W * 0.14f, 2, Darker(body, 0.45f));
    }
    return {c.ToSurface(), {}};
}

// An electric fan: a caged head on a short stand (desk), on a pole
// (pedestal), or blades under the ceiling on a rod.
PaintedSprite Fan(const SpriteDef& d) {
    const int w = d.width ? d.width : 110, h = d.height ? d.height : 130;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(230, 235, 240), Color::RGBA8(120, 130, 140), Color::RGBA8(160, 200, 230));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    const std::string mount = TextParam(d, "mount", "desk");
    PixelCanvas c(w, h);
    // The ceiling fan shares no geometry with the standing ones, so it returns early. Any mount
    // other than ceiling or pedestal is painted as a desk fan.
    if (mount == "ceiling") {
        Box(c, W / 2 - 3, 0, 6, H * 0.35f, trim);
        Box(c, W / 2 - W * 0.06f, 0, W * 0.12f, H * 0.05f, trim, 2);
        for (float s : {-1.0f, 1.0f})
            c.FillShape([=](float x, float y) {
                // Subtracting the outward distance times 0.04 makes both blades droop toward their
                // tips, about 2 pixels at width 110. Multiplying by the short radius turns the
                // unitless ellipse value back into roughly pixels, which the edge needs.
                return (Length((x - (W / 2 + s * W * 0.26f)) / (W * 0.24f), (y - H * 0.48f - (x - W / 2) * s * 0.04f) / (H * 0.07f)) - 1) * H * 0.07f;
            }, accent, [](Color col, float y01) { return Lighter(col, 0.2f * (1 - y01)); });
        Ellipse(c, W / 2, H * 0.46f, W * 0.1f, H * 0.09f, body);
        Ellipse(c, W / 2, H * 0.62f, W * 0.09f, H * 0.1f, Color::RGBA8(255, 240, 190));
        return {c.ToSurface(), {}};
    }
    // A pedestal gets a smaller head to leave room for its pole: at 110 x 130 the radius is 28.6
    // against 46.8 for a desk fan. The 2 pixel offset leaves room at the top for the cage ring,
    // which reaches 1.8 pixels beyond the radius.
    const float r = std::min(W * 0.46f, H * (mount == "pedestal" ? 0.22f : 0.36f)), cy = r + 2;
    const float baseY = H - H * 0.05f;
    Box(c, W / 2 - W * 0.04f, cy, W * 0.08f, baseY - cy, trim, 3);
    Ellipse(c, W / 2, baseY, W * (mount == "pedestal" ? 0.3f : 0.36f), H * 0.05f, trim);
    // Mostly transparent, so the pole painted before it shows faintly through the head.
    Disc(c, W / 2, cy, r, Color(body.r, body.g, body.b, 0.35f));
    for (int k = 0; k < 3; ++k) {
        const float a = float(k) * 2.0944f + 0.3f;
        const float bx = W / 2 + std::cos(a) * r * 0.48f, by = cy + std::sin(a) * r * 0.48f;
        c.FillShape([=](float x, float y) {
            // Turns the point into the blade's own axes, ux along it and uy across, so one ellipse
            // serves all three blades, 120 degrees apart.
            const float ux = (x - bx) * std::cos(a) + (y - by) * std::sin(a), uy = -(x - bx) * std::sin(a) + (y - by) * std::cos(a);
            return (Length(ux / (r * 0.42f), uy / (r * 0.26f)) - 1) * r * 0.26f;
        }, accent);
    }
    Disc(c, W / 2, cy, r * 0.16f, trim);
    // The cage goes on last, in front of the blades and hub. It joins an outer ring, an inner ring
    // at 0.6 of the radius and the spokes.
    c.FillShape([=](float x, float y) {
        const float ring = std::abs(Length(x - W / 2, y - cy) - r) - 1.8f;
        const float inner = std::abs(Length(x - W / 2, y - cy) - r * 0.6f) - 1.0f;
        const float a = std::atan2(y - cy, x - W / 2);
        // Sixteen spokes, one every pi/8. Adding 10 pi makes the angle positive, since fmod keeps
        // the sign of its input, and being a multiple of pi/8 it does not shift the pattern.
        // Multiplying by the distance from the centre turns the angle into pixels, so the spokes
        // keep one thickness instead of widening outward.
        const float spokes = Length(x - W / 2, y - cy) < r ? std::abs(std::fmod(a + 10 * 3.14159f, 3.14159f / 8) - 3.14159f / 16) * Length(x - W / 2, y - cy) - 0.8f : 1.0f;
        return std::min({ring, inner, spokes});
    }, body);
    return {c.ToSurface(), {}};
}

// A carved cuckoo clock: a little house with a roof, a face and a door the
// bird's emoji looks out of, weights hanging on chains below.
PaintedSprite Cuckoo(const SpriteDef& d) {
    const int w = d.width ? d.width : 110, h = d.height ? d.height : 170;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(140, 90, 50), Color::RGBA8(80, 50, 30), Color::RGBA8(250, 240, 220));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // The chains begin at 0.6 of the height, behind the case, which ends at 0.64 and is painted
    // next to cover their tops.
    for (float x : {W * 0.38f, W * 0.62f}) {
        Box(c, x - 1, H * 0.6f, 2, H * 0.25f, Color::RGBA8(200, 170, 80));
        Ellipse(c, x, H * 0.9f, W * 0.06f, H * 0.07f, trim);
    }
    ShadedBox(c, W * 0.14f, H * 0.2f, W * 0.72f, H * 0.44f, body, 4);
    // A triangle cut by a flat bottom. At height 170 the peak is at y 3.4, the slopes reach y 40.8
    // at the sides, and the underside at 44.2 leaves thin eaves overlapping the case.
    c.FillShape([=](float x, float y) { return std::max(y - H * 0.26f, std::abs(x - W / 2) * (H * 0.22f / (W * 0.5f)) + H * 0.02f - y); }, trim);
    // The opening must follow the roof, as it lies inside the gable. The bird itself is not
    // painted here.
    Box(c, W * 0.4f, H * 0.1f, W * 0.2f, H * 0.1f, Darker(body, 0.4f), 2);
    Face(c, W / 2, H * 0.42f, W * 0.22f, accent, Color::RGBA8(200, 170, 80));
    for (float s : {-1.0f, 1.0f}) Ellipse(c, W / 2 + s * W * 0.3f, H * 0.6f, W * 0.1f, H * 0.03f, Color::RGBA8(90, 140, 60));
    return {c.ToSurface(), {}};
}

// A tall case clock: hood with the face, a waist with the pendulum behind
// glass, a plinth.
PaintedSprite Grandfather(const SpriteDef& d) {
    const int w = d.width ? d.width : 100, h = d.height ? d.height : 330;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(120, 70, 40), Color::RGBA8(80, 45, 25), Color::RGBA8(250, 240, 215));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // Plinth, waist and hood are painted from the bottom up, each covering the top 2% of the
    // height of the one below, so no gap opens between them.
    ShadedBox(c, W * 0.02f, H * 0.86f, W * 0.96f, H * 0.14f, trim, 3);
    ShadedBox(c, W * 0.14f, H * 0.3f, W * 0.72f, H * 0.58f, body, 3);
    ShadedBox(c, 0, H * 0.02f, W, H * 0.3f, body, W * 0.3f);
    Box(c, W * 0.1f, 0, W * 0.8f, H * 0.03f, trim, 3);
    Face(c, W / 2, H * 0.15f, W * 0.36f, accent, Color::RGBA8(200, 170, 80));
    // Dark interior first, then rod and bob; the last box repeats this rectangle in 12% white to
    // lay glass over them. Keep the two rectangles equal.
    Box(c, W * 0.26f, H * 0.36f, W * 0.48f, H * 0.44f, Color::RGBA8(60, 40, 30), 6);
    Line(c, W / 2, H * 0.37f, W / 2, H * 0.68f, 3, Color::RGBA8(210, 180, 90));
    Disc(c, W / 2, H * 0.7f, W * 0.12f, Color::RGBA8(220, 190, 90));
    Box(c, W * 0.26f, H * 0.36f, W * 0.48f, H * 0.44f, Color(1, 1, 1, 0.12f), 6);
    return {c.ToSurface(), {}};
}

// An upright piano from the front: lid, music desk, keys and pedals.
PaintedSprite Piano(const SpriteDef& d) {
    const int w = d.width ? d.width : 220, h = d.height ? d.height : 190;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(60, 35, 25), Color::RGBA8(35, 20, 15), Color::RGBA8(230, 200, 120));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    ShadedBox(c, 0, 0, W, H * 0.06f, trim, 3);
    ShadedBox(c, W * 0.02f, H * 0.05f, W * 0.96f, H * 0.5f, body, 3);
    Box(c, W * 0.12f, H * 0.12f, W * 0.76f, H * 0.3f, Lighter(body, 0.08f), 4);
    Box(c, W * 0.3f, H * 0.26f, W * 0.4f, H * 0.14f, Color::RGBA8(245, 240, 228), 2);
    Box(c, 0, H * 0.54f, W, H * 0.05f, trim, 2);
    Box(c, W * 0.03f, H * 0.58f, W * 0.94f, H * 0.1f, Color::RGBA8(250, 248, 240), 1);
    // White keys in three groups of seven; the loop draws the 20 divisions between them.
    const int keys = 21;
    for (int k = 1; k < keys; ++k) {
        const float x = W * 0.03f + W * 0.94f * float(k) / float(keys);
        Box(c, x - 0.6f, H * 0.58f, 1.2f, H * 0.1f, Color::RGBA8(150, 150, 150));
        // Dropping every third and seventh division of a group leaves black keys in twos and
        // threes, as on a real keyboard: 1, 2, then 4, 5, 6. They cover 0.06 of the 0.1 key depth.
        if (k % 7 != 3 && k % 7 != 0) Box(c, x - W * 0.012f, H * 0.58f, W * 0.024f, H * 0.06f, Color::RGBA8(25, 25, 28), 1);
    }
    ShadedBox(c, W * 0.04f, H * 0.68f, W * 0.92f, H * 0.28f, body, 3);
    // The end posts come after the keys and the lower panel because they overlap the ends of both.
    for (float x : {0.0f, W * 0.93f}) Box(c, x, H * 0.55f, W * 0.07f, H * 0.45f, trim, 2);
    for (float x : {W * 0.45f, W * 0.52f}) Box(c, x, H * 0.9f, W * 0.04f, H * 0.05f, accent, 2);
    Disc(c, W * 0.5f, H * 0.5f, 3, accent);
    return {c.ToSurface(), {}};
}

// A concert harp: column, curved neck, sound box and strings between.
PaintedSprite Harp(const SpriteDef& d) {
    const int w = d.width ? d.width : 130, h = d.height ? d.height : 200;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(220, 175, 60), Color::RGBA8(170, 120, 40), Color::RGBA8(250, 245, 230));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // Neck: a curve from the column's head to the sound box's top.
    auto neck = [=](float x) { return H * 0.1f + std::sin(x / W * 3.14159f * 1.1f) * H * 0.08f; };
    // The straight line between the two ends of the sound box painted below. If either changes,
    // change both, or the strings will miss the wood.
    auto board = [=](float x) { return H * 0.95f - (x - W * 0.14f) / (W * 0.74f) * H * 0.78f; };
    // Strings go first so that neck and sound box hide their ends. They shorten to the right, from
    // about 0.71 of the height at the first to 0.16 at the last, less the few pixels trimmed at
    // the ends.
    for (int k = 0; k < 10; ++k) {
        const float x = W * (0.22f + 0.06f * float(k));
        Line(c, x, neck(x) + 4, x, board(x) - 2, 1.2f, accent);
    }
    Line(c, W * 0.14f, H * 0.95f, W * 0.88f, H * 0.17f, W * 0.09f, body);
    Line(c, W * 0.17f, H * 0.92f, W * 0.85f, H * 0.2f, W * 0.03f, trim);
    // The neck's thickness is measured straight up and down, 3% of the height each way, and the x
    // limits end the curve near the column and the sound box.
    c.FillShape([=](float x, float y) { return x < W * 0.1f || x > W * 0.92f ? 1.0f : std::abs(y - neck(x)) - H * 0.03f; }, body);
    Box(c, W * 0.06f, H * 0.08f, W * 0.09f, H * 0.88f, body, W * 0.04f);
    Box(c, W * 0.02f, H * 0.93f, W * 0.5f, H * 0.07f, trim, 3);
    Disc(c, W * 0.1f, H * 0.07f, W * 0.07f, trim);
    return {c.ToSurface(), {}};
}

// A candlestick telephone: a tall stem with the mouthpiece on top and the
// earpiece hanging from its hook on a cord.
PaintedSprite Candlestick(const SpriteDef& d) {
    const int w = d.width ? d.width : 70, h = d.height ? d.height : 110;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(40, 36, 34), Color::RGBA8(200, 170, 90), Color::RGBA8(90, 80, 75));
    const Color body = colours.body, trim = colours.trim;
    PixelCanvas c(w, h);
    // The cord follows about half a sine wave, sagging up to 8% of the height. Adding 10 to the
    // distance beyond 0.62 of the width ends it there. It is painted first so the stem passes in
    // front.
    c.FillShape([=](float x, float y) { return std::abs(y - H * 0.62f - std::sin(x / W * 5) * H * 0.08f) - 1.2f + (x > W * 0.62f ? 10.0f : 0.0f); },
                colours.accent);
    Ellipse(c, W * 0.46f, H * 0.93f, W * 0.3f, H * 0.06f, body);
    Box(c, W * 0.42f, H * 0.2f, W * 0.08f, H * 0.72f, body, 3);
    Ellipse(c, W * 0.46f, H * 0.14f, W * 0.16f, H * 0.06f, body);
    Ellipse(c, W * 0.46f, H * 0.12f, W * 0.1f, H * 0.03f, trim);
    // The hook comes before the earpiece, which covers its end and so appears to hang from it.
    Line(c, W * 0.5f, H * 0.34f, W * 0.7f, H * 0.3f, 3, trim);
    Box(c, W * 0.66f, H * 0.28f, W * 0.12f, H * 0.26f, body, 4);
    Ellipse(c, W * 0.72f, H * 0.55f, W * 0.1f, H * 0.04f, body);
    return {c.ToSurface(), {}};
}

// A table radio: an arched wooden set or a wide cabinet one, cloth over the
// speaker, a lit dial and two knobs.
PaintedSprite Radio(const SpriteDef& d) {
    const int w = d.width ? d.width : 100, h = d.height ? d.height : 80;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(150, 95, 55), Color::RGBA8(90, 55, 30), Color::RGBA8(230, 205, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    const bool arch = TextParam(d, "shape", "arch") == "arch";
    if (arch) {
        // The outline joins a box for the lower part with an ellipse for the top. The max cuts the
        // ellipse just below its middle, so only its upper half shapes the case.
        c.FillShape([=](float x, float y) {
            const float lower = RoundedRectDistance(x, y, W / 2, H * 0.7f, W / 2, H * 0.3f, 4);
            const float dome = (Length((x - W / 2) / (W / 2), (y - H * 0.5f) / (H * 0.5f)) - 1) * H * 0.4f;
            return std::min(lower, std::max(dome, y - H * 0.5f - 1));
        }, body, [](Color col, float y01) { return Lighter(col, 0.2f * (1 - y01)); });
        c.FillShape([=](float x, float y) {
            return std::max((Length((x - W / 2) / (W * 0.36f), (y - H * 0.52f) / (H * 0.38f)) - 1) * H * 0.3f, y - H * 0.6f);
        }, accent);
        for (int k = 1; k < 6; ++k) Box(c, W * (0.14f + 0.12f * float(k)), H * 0.18f, 2, H * 0.42f, Darker(accent, 0.2f));
        Box(c, W * 0.2f, H * 0.66f, W * 0.6f, H * 0.1f, Color::RGBA8(250, 225, 150), 3);
        for (float x : {W * 0.2f, W * 0.8f}) Disc(c, x, H * 0.88f, H * 0.06f, trim);
    } else {
        ShadedBox(c, 0, H * 0.06f, W, H * 0.94f, body, 6);
        Box(c, W * 0.05f, 0, W * 0.9f, H * 0.1f, trim, 3);
        Box(c, W * 0.07f, H * 0.2f, W * 0.5f, H * 0.66f, accent, 4);
        // Diagonal threads: x + y is constant along each one, and they repeat every 7 pixels. The
        // limits keep them slightly inside the cloth.
        c.FillShape([=](float x, float y) {
            if (x < W * 0.08f || x > W * 0.56f || y < H * 0.22f || y > H * 0.84f) return 1.0f;
            return std::abs(std::fmod(x + y, 7.0f) - 3.5f) - 0.7f;
        }, Darker(accent, 0.18f));
        Box(c, W * 0.63f, H * 0.22f, W * 0.3f, H * 0.22f, Color::RGBA8(250, 225, 150), 3);
        Line(c, W * 0.7f, H * 0.24f, W * 0.74f, H * 0.42f, 1.5f, Color::RGBA8(200, 60, 40));
        for (float y : {0.6f, 0.78f}) {
            Disc(c, W * 0.72f, H * y, H * 0.07f, trim);
            Disc(c, W * 0.86f, H * y, H * 0.07f, trim);
        }
    }
    return {c.ToSurface(), {}};
}

}  // namespace

// The painters have internal linkage, so other files reach them through this table. Assigning by
// key replaces a painter already held under the same name.
void AddGadgetPainters(PiecePainterTable& table) {
    table["speaker"] = Speaker;
    table["tv"] = Tv;
    table["fan"] = Fan;
    table["cuckoo"] = Cuckoo;
    table["grandfather"] = Grandfather;
    table["piano"] = Piano;
    table["harp"] = Harp;
    table["candlestick"] = Candlestick;
    table["radio"] = Radio;
}

}  // namespace engine
