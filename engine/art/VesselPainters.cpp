/*
 * Paints containers as two layers, so that a fish, bird, pet or plant can be set between them.
 * Each painter reads its size and colours from the SpriteDef, makes a back and a front canvas of
 * equal size and hands both to WithFront. Shapes are distance functions, negative inside and
 * positive outside: max keeps an overlap, min joins two shapes, and abs(distance) minus a
 * half-width leaves an outline. Later fills cover earlier ones on the same canvas, so the order of
 * the calls matters. AddVesselPainters files the painters under their names.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

PaintedSprite WithFront(PixelCanvas& back, PixelCanvas& front) { return {back.ToSurface(), {}, front.ToSurface()}; }

// A round glass bowl of water on a little stand; the fish is set in between
// the water and the glass's shine.
PaintedSprite Bowl(const SpriteDef& d) {
    const int w = d.width ? d.width : 130, h = d.height ? d.height : 150;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(150, 210, 240), Darker(Color::RGBA8(150, 210, 240), 0.35f), Lighter(Color::RGBA8(150, 210, 240), 0.3f));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    // At 130 x 150, r = min(61.1, 60) = 60, so cy = 66, the mouth is cut at y = 24 and the water
    // starts at y = 45. Taking the smaller bound keeps the bowl round and leaves room for the
    // stand.
    const float r = std::min(W * 0.47f, H * 0.4f), cy = r + H * 0.04f, open = cy - r * 0.7f, water = cy - r * 0.35f;
    // The stand under it.
    Box(back, W / 2 - r * 0.55f, cy + r * 0.8f, r * 1.1f, H - cy - r * 0.8f, trim, 4);
    Box(back, W / 2 - r * 0.7f, H - H * 0.06f, r * 1.4f, H * 0.06f, Darker(trim, 0.15f), 3);
    // A circle cut flat at the mouth; the water and the outline are built on it and follow any
    // change here.
    auto glass = [=](float x, float y) { return std::max(Length(x - W / 2, y - cy) - r, open - y); };
    back.FillShape(glass, Color(1, 1, 1, 0.3f));
    back.FillShape([=](float x, float y) { return std::max(glass(x, y), water - y); }, Color(body.r, body.g, body.b, 0.75f),
                   [](Color col, float y01) { return Darker(col, 0.25f * y01); });
    for (int k = 0; k < 9; ++k)
        Disc(back, W / 2 - r * 0.55f + r * 0.14f * float(k), cy + r * 0.8f - float(k % 3) * 2, r * 0.09f,
             k % 2 ? Color::RGBA8(230, 200, 150) : Color::RGBA8(200, 170, 120));
    Line(back, W / 2 + r * 0.3f, cy + r * 0.75f, W / 2 + r * 0.35f, cy + r * 0.2f, 3, Color::RGBA8(90, 170, 90));
    // At 0.7 r above its centre a circle is about 0.71 r wide to each side (the root of 1 - 0.49),
    // so this ring meets the glass at the cut. Multiplying by the short radius turns the unitless
    // Length - 1 into roughly pixels.
    front.FillShape([=](float x, float y) { return std::abs(Length((x - W / 2) / (r * 0.71f), (y - open) / (r * 0.1f)) - 1) * r * 0.1f - 1.5f; },
                    Color(1, 1, 1, 0.85f));
    // The water again, but faint and on the front layer, so the fish looks submerged instead of
    // pasted on.
    front.FillShape([=](float x, float y) { return std::max(glass(x, y), water - y); }, Color(body.r, body.g, body.b, 0.18f));
    Line(front, W / 2 - r * 0.62f, cy - r * 0.25f, W / 2 - r * 0.5f, cy + r * 0.35f, std::max(3.0f, r * 0.08f), Color(1, 1, 1, 0.6f));
    front.FillShape([=](float x, float y) { return std::abs(glass(x, y) + 1) - 1.2f; }, Color(accent.r, accent.g, accent.b, 0.7f));
    return WithFront(back, front);
}

// A domed bird cage on a tray, on a stand when `stand` is set; the bird sits
// behind the bars.
PaintedSprite Cage(const SpriteDef& d) {
    const int w = d.width ? d.width : 140, h = d.height ? d.height : 240;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(210, 170, 70), Darker(Color::RGBA8(210, 170, 70), 0.35f), Lighter(Color::RGBA8(210, 170, 70), 0.3f));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    // The key's presence decides, not its value: even `stand` set to 0 gives a stand and a shorter
    // cage.
    const bool stand = d.params.count("stand");
    const float cageBottom = stand ? H * 0.55f : H * 0.92f;
    const float half = W * 0.4f, domeR = half, wallTop = H * 0.08f + domeR;
    // Walls joined to a half-disc roof. At 140 x 240, half = 56 and wallTop = 75.2, so the dome
    // peaks at y = 19.2 and the walls end at 220.8, or at 132 on a stand.
    auto inside = [=](float x, float y) {
        const float walls = std::max(std::abs(x - W / 2) - half, std::max(wallTop - y, y - cageBottom));
        const float dome = std::max(Length(x - W / 2, (y - wallTop) * half / std::max(1.0f, domeR)) - half, y - wallTop);
        return std::min(walls, dome);
    };
    back.FillShape(inside, Color(accent.r, accent.g, accent.b, 0.25f));
    // The perch belongs to the back layer so that the bird covers it.
    Line(back, W / 2 - half * 0.7f, cageBottom - (cageBottom - wallTop) * 0.45f, W / 2 + half * 0.7f,
         cageBottom - (cageBottom - wallTop) * 0.45f, 4, Color::RGBA8(140, 100, 60));
    if (stand) {
        Box(back, W / 2 - 4, cageBottom, 8, H * 0.4f, trim, 3);
        Ellipse(back, W / 2, H * 0.96f, W * 0.3f, H * 0.035f, trim);
    }
    // Dividing by 4.5 rather than 4 keeps the outer bars clear of the walls: with half = 56 they
    // stand 49.8 from the centre, and neighbours are 12.4 apart. The max with inside trims the
    // bars to the dome.
    for (int k = -4; k <= 4; ++k) {
        const float x = W / 2 + half * float(k) / 4.5f;
        front.FillShape([=](float px, float py) { return std::max(std::abs(px - x) - 1.3f, inside(px, py)); }, body);
    }
    front.FillShape([=](float x, float y) { return std::abs(inside(x, y) + 1.5f) - 1.8f; }, body);
    Box(front, W / 2 - half - 4, cageBottom - 6, half * 2 + 8, 10, trim, 3);
    Box(front, W / 2 - half, wallTop + (cageBottom - wallTop) * 0.2f, half * 2, 4, body, 2);
    front.FillShape([=](float x, float y) { return std::abs(Length(x - W / 2, y - H * 0.05f) - W * 0.05f) - 2; }, body);
    return WithFront(back, front);
}

// A woven basket with a cushion; whoever sleeps in it shows above the rim.
PaintedSprite Basket(const SpriteDef& d) {
    const int w = d.width ? d.width : 170, h = d.height ? d.height : 130;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(200, 150, 90), Darker(Color::RGBA8(200, 150, 90), 0.35f), Lighter(Color::RGBA8(200, 150, 90), 0.3f));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas back(w, h), front(w, h);
    const float rim = H * 0.5f;
    Ellipse(back, W / 2, rim, W * 0.47f, H * 0.13f, Darker(body, 0.3f));
    Ellipse(back, W / 2, rim + 2, W * 0.4f, H * 0.09f, accent);
    // Tapering sides, joined to an ellipse from 0.82 H to 0.98 H that bows the bottom edge.
    auto shell = [=](float x, float y) {
        return std::min(TrapezoidDistance(x, y, W / 2, rim, H * 0.97f, W * 0.48f, W * 0.38f),
                        (Length((x - W / 2) / (W * 0.38f), (y - H * 0.9f) / (H * 0.08f)) - 1) * H * 0.08f);
    };
    front.FillShape(shell, body, [](Color col, float y01) { return Darker(col, 0.25f * y01); });
    // A brick weave of 2-pixel lines: rows repeat every 10 pixels and uprights every 12, shifted
    // by 6 in odd rows. At 13 below the rim, row is 3 and the shift applies, so an upright is
    // centred on x = 7. Returning 1 outside the shell leaves those pixels unpainted.
    front.FillShape([=](float x, float y) {
        if (shell(x, y) > 0) return 1.0f;
        const float row = std::fmod(y - rim, 10.0f), col = std::fmod(x + (int((y - rim) / 10) % 2) * 6, 12.0f);
        return std::min(std::abs(row - 1), std::abs(col - 1)) - 1.0f;
    }, Darker(body, 0.3f));
    // The whole ellipse goes first and the next fill covers its lower half with trim, so the
    // lighter colour remains on the far side of the rim.
    front.FillShape([=](float x, float y) { return (Length((x - W / 2) / (W * 0.49f), (y - rim) / (H * 0.07f)) - 1) * H * 0.07f; },
                    Lighter(body, 0.15f), [](Color c, float) { return c; });
    front.FillShape([=](float x, float y) { return std::max((Length((x - W / 2) / (W * 0.49f), (y - rim) / (H * 0.07f)) - 1) * H * 0.07f, rim - y); },
                    trim);
    return WithFront(back, front);
}

// A pot the plant's emoji grows out of: pot, vase, urn, a stand with a small
// pot, a window box, a woven basket or a hanging one. The pot is drawn over the emoji so
// the emoji's own pot, if it has one, is hidden.
PaintedSprite Planter(const SpriteDef& d) {
    const int w = d.width ? d.width : 120, h = d.height ? d.height : 170;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(200, 110, 70), Darker(Color::RGBA8(200, 110, 70), 0.35f), Lighter(Color::RGBA8(200, 110, 70), 0.3f));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    // A name that matches no branch below ends up as the woven basket, without chains.
    const std::string shape = TextParam(d, "shape", "pot");
    PixelCanvas back(w, h), front(w, h);
    // `rim` is a fraction of the height, measured from the top: 0.62 of 170 puts the edge at y =
    // 105.4. The pots scale with H - top, so a larger value makes them shorter.
    const float top = H * d.FloatParam("rim", 0.62f);
    auto shaded = [](Color col, float y01) { return Darker(col, 0.2f * y01); };
    if (shape == "pot" || shape == "painted") {
        front.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, top, H, W * 0.34f, W * 0.24f); }, body, shaded);
        if (shape == "painted") {
            for (float t : {0.35f, 0.7f}) Box(front, W * 0.2f, top + (H - top) * t, W * 0.6f, (H - top) * 0.08f, accent);
            for (int k = 0; k < 4; ++k) Disc(front, W * (0.3f + 0.13f * float(k)), top + (H - top) * 0.55f, (H - top) * 0.06f, trim);
        }
        Box(front, W / 2 - W * 0.38f, top - 2, W * 0.76f, (H - top) * 0.2f, Lighter(body, 0.08f), 3);
    } else if (shape == "vase") {
        // A round belly joined to a straight neck. The ellipse spans 12% to 104% of the height
        // below top, so the canvas edge cuts it into a flat foot; the neck runs down to the middle
        // to overlap it.
        front.FillShape([=](float x, float y) {
            const float bulb = (Length((x - W / 2) / (W * 0.3f), (y - (top + H) / 2 - (H - top) * 0.08f) / ((H - top) * 0.46f)) - 1) * W * 0.2f;
            return std::min(bulb, std::max(std::abs(x - W / 2) - W * 0.13f, std::max(top - y, y - (top + H) / 2)));
        }, body, [](Color col, float y01) { return Lighter(col, 0.25f * (1 - y01)); });
        Box(front, W / 2 - W * 0.16f, top - 2, W * 0.32f, 6, trim, 3);
        Line(front, W / 2 - W * 0.16f, top + (H - top) * 0.45f, W / 2 - W * 0.2f, top + (H - top) * 0.7f, 3, Color(1, 1, 1, 0.5f));
    } else if (shape == "urn") {
        // The bowl ends at 55% of the height below top and the stem at 88%; the foot starts at 86%
        // and covers the joint.
        front.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, top, top + (H - top) * 0.55f, W * 0.42f, W * 0.24f); }, body, shaded);
        front.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, top + (H - top) * 0.55f, H - (H - top) * 0.12f, W * 0.1f, W * 0.1f); },
                        Darker(body, 0.1f));
        Box(front, W / 2 - W * 0.25f, H - (H - top) * 0.14f, W * 0.5f, (H - top) * 0.14f, trim, 3);
        Box(front, W / 2 - W * 0.45f, top - 3, W * 0.9f, (H - top) * 0.12f, Lighter(body, 0.1f), 3);
        Box(front, W / 2 - W * 0.36f, top + (H - top) * 0.25f, W * 0.72f, 3, trim);
    } else if (shape == "stand") {
        // Legs and crossbar stay behind the plant, shelf and pot in front of it. The pot is drawn
        // after the shelf because its base reaches slightly below the shelf's upper edge.
        for (float x : {W * 0.3f, W * 0.66f}) Box(back, x, top + (H - top) * 0.2f, W * 0.05f, (H - top) * 0.8f, trim, 2);
        Line(back, W * 0.3f, H - (H - top) * 0.3f, W * 0.7f, H - (H - top) * 0.3f, 3, trim);
        Box(front, W * 0.22f, top + (H - top) * 0.12f, W * 0.56f, (H - top) * 0.12f, trim, 3);
        front.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, top - (H - top) * 0.1f, top + (H - top) * 0.14f, W * 0.2f, W * 0.15f); },
                        body, shaded);
    } else if (shape == "box") {
        front.FillShape([=](float x, float y) { return RoundedRectDistance(x, y, W / 2, (top + H) / 2, W / 2, (H - top) / 2, 4); }, body, shaded);
        for (int k = 1; k < 4; ++k) Box(front, W * float(k) / 4 - 1.5f, top + 4, 3, H - top - 8, Darker(body, 0.2f));
        Box(front, 0, top - 2, W, (H - top) * 0.18f, trim, 3);
    } else {  // a woven basket, on chains when it hangs
        if (shape == "hanging") {
            for (float x : {W * 0.14f, W * 0.86f}) Line(back, W / 2, 2, x, top, 2.5f, trim);
            Disc(back, W / 2, 4, 4, trim);
        }
        // The lower half of an ellipse, cut off at top. The weave below repeats this formula, so
        // change both together or the strips no longer fit the basket.
        front.FillShape([=](float x, float y) {
            return std::max((Length((x - W / 2) / (W * 0.4f), (y - top) / ((H - top) * 0.9f)) - 1) * (H - top) * 0.5f, top - y);
        }, body, shaded);
        front.FillShape([=](float x, float y) {
            const float shell = std::max((Length((x - W / 2) / (W * 0.4f), (y - top) / ((H - top) * 0.9f)) - 1) * (H - top) * 0.5f, top - y);
            if (shell > 0) return 1.0f;
            return std::abs(std::fmod(x + y, 9.0f) - 4.5f) - 0.9f;
        }, Darker(body, 0.25f));
        Box(front, W * 0.08f, top - 3, W * 0.84f, 7, trim, 3);
    }
    return WithFront(back, front);
}

}  // namespace

// Assigning by key replaces a painter already stored under that name.
void AddVesselPainters(PiecePainterTable& table) {
    table["bowl"] = Bowl;
    table["cage"] = Cage;
    table["basket"] = Basket;
    table["planter"] = Planter;
}

}  // namespace engine
