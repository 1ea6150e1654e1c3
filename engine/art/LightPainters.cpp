/*
 * Paints hanging and wall-mounted lights, each from a SpriteDef to a finished surface.
 * AddLightPainters enters the painters in a table by name, and that table is how code outside this
 * file reaches them. Each painter takes its size, palette and options from the definition, with
 * defaults, and draws on a canvas of its own, so no state passes between calls. Drawing runs from
 * back to front: a glow usually comes before the glass or shade meant to stand in front of it, and
 * reordering the calls changes what is hidden.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

// A soft warm pool of light.
void Glow(PixelCanvas& c, float cx, float cy, float r, Color accent) {
    // Two flat discs stand in for a falloff: the inner one, at 0.6 of the radius, adds to the
    // outer and makes the middle stronger. Only the accent's red, green and blue are used, since
    // both alphas are fixed here.
    c.FillShape([=](float x, float y) { return Length(x - cx, y - cy) - r; }, Color(accent.r, accent.g, accent.b, 0.28f),
                [](Color col, float) { return col; });
    Disc(c, cx, cy, r * 0.6f, Color(accent.r, accent.g, accent.b, 0.3f));
}

// Hangs from the top edge on a cord: a paper globe, a glass dome or a brass cone.
PaintedSprite Pendant(const SpriteDef& d) {
    const int w = d.width ? d.width : 120, h = d.height ? d.height : 220;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(245, 235, 210), Color::RGBA8(60, 50, 45), Color::RGBA8(255, 230, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    const std::string shade = TextParam(d, "shade", "globe");
    PixelCanvas c(w, h);
    // The cord length is a fraction of the height, and the shade has to fit in what is left. It
    // must stay below 1 for the globe and dome, whose radius is a divisor further down.
    const float cordEnd = H * d.FloatParam("cord", 0.5f);
    Box(c, W / 2 - W * 0.1f, 0, W * 0.2f, H * 0.03f, trim, 2);
    // The extra 4 px run the cord in under the fitting, so the two join without a gap.
    Box(c, W / 2 - 1.5f, 0, 3, cordEnd + 4, trim);
    if (shade == "globe") {
        // The tighter of width and remaining height sets the radius. At the default 120 by 220 the
        // cord ends at 110, so r is min(55.2, 50.6) = 50.6.
        const float r = std::min(W * 0.46f, (H - cordEnd) * 0.46f), cy = cordEnd + r;
        Box(c, W / 2 - r * 0.3f, cordEnd - 2, r * 0.6f, 6, trim, 2);
        // The globe is slightly flattened, to 0.92 of its width. Multiplying by r turns the
        // normalised distance back into roughly pixels.
        c.FillShape([=](float x, float y) { return Length((x - W / 2) / r, (y - cy) / (r * 0.92f)) * r - r; }, body,
                    [=](Color col, float) { return col; });
        Disc(c, W / 2, cy, r * 0.55f, Color(accent.r, accent.g, accent.b, 0.55f));
        // Five paper ribs at equal steps down the globe, leaving out the top and bottom points
        // where the width would be zero.
        for (int k = 1; k < 6; ++k) {
            const float y = cy - r * 0.92f + r * 1.84f * float(k) / 6;
            // Half the globe's width at this height, from the ellipse equation. For k = 3 the rib
            // is at the centre and half equals r; for k = 1 it is about 0.745 r. The max keeps
            // rounding from giving sqrt a negative number.
            const float half = r * std::sqrt(std::max(0.0f, 1 - std::pow((y - cy) / (r * 0.92f), 2.0f)));
            Box(c, W / 2 - half, y - 1, half * 2, 2, Darker(body, 0.18f));
        }
        Box(c, W / 2 - r * 0.25f, cy + r * 0.86f, r * 0.5f, 5, trim, 2);
    } else if (shade == "dome") {
        // The dome's half height is 0.85 r, so with its base here its top lands exactly at
        // cordEnd.
        const float r = std::min(W * 0.46f, (H - cordEnd) * 0.8f), base = cordEnd + r * 0.85f;
        // Painted before the glass, which is only 55% opaque, so the glow shows through it.
        Glow(c, W / 2, base + r * 0.1f, r * 0.55f, accent);
        // The term y - base cuts the ellipse at its middle and leaves the upper half.
        c.FillShape([=](float x, float y) { return std::max(Length((x - W / 2) / r, (y - base) / (r * 0.85f)) * r - r, y - base); },
                    Color(body.r, body.g, body.b, 0.55f), [](Color col, float y01) { return Lighter(col, 0.3f * (1 - y01)); });
        Disc(c, W / 2, base - r * 0.05f, r * 0.22f, accent);
        Box(c, W / 2 - r, base - 3, r * 2, 5, trim, 2);
        Box(c, W / 2 - r * 0.2f, cordEnd - 3, r * 0.4f, r * 0.18f, trim, 3);
        Line(c, W / 2 - r * 0.55f, base - r * 0.55f, W / 2 - r * 0.75f, base - r * 0.2f, 3, Color(1, 1, 1, 0.6f));
    } else {
        // Any other shade name gets the cone. The bottom stops at 0.9 H to leave room for the bulb
        // and its light; at the default size it is min(198, 110 + 66) = 176.
        const float top = cordEnd, bottom = std::min(H - H * 0.1f, cordEnd + W * 0.55f);
        Glow(c, W / 2, bottom + 2, W * 0.28f, accent);
        c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, top, bottom, W * 0.1f, W * 0.45f); }, body,
                    [](Color col, float y01) { return Lighter(col, 0.35f * (1 - y01)); });
        Line(c, W / 2 - W * 0.15f, top + (bottom - top) * 0.25f, W / 2 - W * 0.3f, bottom - 5, 3, Color(1, 1, 1, 0.45f));
        // The dark mouth has the same half width as the cone's lower edge, 0.45 W, so their
        // corners meet. It must follow the cone and precede the bulb.
        Ellipse(c, W / 2, bottom, W * 0.45f, W * 0.06f, Darker(body, 0.3f));
        Ellipse(c, W / 2, bottom + 2, W * 0.14f, W * 0.07f, accent);
    }
    return {c.ToSurface(), {}};
}

// A lantern on a bracket from the wall at its left: cap, glass, frame.
PaintedSprite Lantern(const SpriteDef& d) {
    const int w = d.width ? d.width : 110, h = d.height ? d.height : 150;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(245, 235, 210), Color::RGBA8(60, 50, 45), Color::RGBA8(255, 230, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // Set right of centre to leave room for the bracket. The glow, 0.36 W in radius, then spans
    // 0.22 W to 0.94 W and stays on the canvas.
    const float cx = W * 0.58f;
    Box(c, 0, H * 0.04f, W * 0.12f, H * 0.3f, trim, 3);
    Line(c, W * 0.08f, H * 0.12f, cx, H * 0.12f, std::max(3.0f, W * 0.04f), trim);
    Line(c, W * 0.1f, H * 0.26f, cx - W * 0.1f, H * 0.13f, 3, trim);
    // The hook reaches 0.24 H while the cap starts at 0.22 H, so the overlap joins them.
    Box(c, cx - 2, H * 0.12f, 4, H * 0.12f, trim);
    const float capTop = H * 0.22f, glassTop = H * 0.36f, glassBottom = H * 0.86f;
    // At its lower edge the cap is 0.32 W to each side against 0.24 W for the glass, which makes
    // the eaves.
    c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, cx, capTop, glassTop, W * 0.08f, W * 0.32f); }, body);
    Glow(c, cx, (glassTop + glassBottom) / 2, W * 0.36f, accent);
    Box(c, cx - W * 0.24f, glassTop, W * 0.48f, glassBottom - glassTop, Color(accent.r, accent.g, accent.b, 0.85f), 3);
    Ellipse(c, cx, (glassTop + glassBottom) / 2 + H * 0.05f, W * 0.08f, H * 0.1f, Color::RGBA8(255, 250, 230));
    // The outer bars lie flush inside the glass edges, hence the 4 px taken off on the right. They
    // come after the flame so that the frame stands in front of it.
    for (float x : {cx - W * 0.24f, cx - 2, cx + W * 0.24f - 4}) Box(c, x, glassTop, 4, glassBottom - glassTop, body, 1);
    // Here the top half width is the larger one, so the same trapezoid tapers downwards into the
    // base.
    c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, cx, glassBottom, H * 0.95f, W * 0.3f, W * 0.14f); }, body);
    Disc(c, cx, H * 0.96f, W * 0.05f, body);
    return {c.ToSurface(), {}};
}

// A wall light: a back plate, a short arm and a glowing globe under a cap.
PaintedSprite PorchLight(const SpriteDef& d) {
    const int w = d.width ? d.width : 90, h = d.height ? d.height : 130;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(245, 235, 210), Color::RGBA8(60, 50, 45), Color::RGBA8(255, 230, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    Box(c, W * 0.38f, H * 0.02f, W * 0.24f, H * 0.5f, trim, W * 0.1f);
    // Comes after the plate, so the light falls on it, but before the arm, cap and globe.
    Glow(c, W / 2, H * 0.6f, W * 0.48f, accent);
    Box(c, W * 0.45f, H * 0.18f, W * 0.1f, H * 0.2f, trim);
    c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, H * 0.3f, H * 0.4f, W * 0.14f, W * 0.36f); }, trim);
    // The globe spans 0.38 H to 0.86 H. Its top overlaps the cap, which ends at 0.4 H, and the
    // band drawn below from 0.84 H covers its lower tip.
    c.FillShape([=](float x, float y) { return Length((x - W / 2) / (W * 0.3f), (y - H * 0.62f) / (H * 0.24f)) * W * 0.3f - W * 0.3f; }, body,
                [](Color col, float y01) { return Lighter(col, 0.4f * (1 - y01)); });
    Disc(c, W / 2, H * 0.62f, W * 0.13f, accent);
    Box(c, W * 0.36f, H * 0.84f, W * 0.28f, H * 0.06f, trim, 3);
    return {c.ToSurface(), {}};
}

// Bulbs on a wire that sags between hooks along the top edge.
PaintedSprite StringLights(const SpriteDef& d) {
    const int w = d.width ? d.width : 500, h = d.height ? d.height : 90;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(245, 235, 210), Color::RGBA8(60, 50, 45), Color::RGBA8(255, 230, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    PixelCanvas c(w, h);
    // At least one span, because the width is divided by this number.
    const int spans = std::max(1, int(d.FloatParam("spans", 2)));
    const float span = W / float(spans), top = H * 0.08f, sag = H * 0.38f;
    // A parabola repeated per span: t runs from -1 to 1 between hooks, giving the hook height at
    // the ends and the full sag in the middle. With W = 500, H = 90 and two spans, x = 125 gives t
    // = 0 and y = 7.2 + 34.2 = 41.4.
    auto wire = [=](float x) {
        const float t = std::fmod(x, span) / span * 2 - 1;
        return top + sag * (1 - t * t);
    };
    // Measures straight up and down rather than at right angles to the wire, so the stroke looks a
    // little thinner where it is steep.
    c.FillShape([=](float x, float y) { return std::abs(y - wire(x)) - 1.4f; }, trim);
    // One more hook than spans. The clamp pulls the end hooks in by their 4 px radius so that they
    // are not cut in half.
    for (int k = 0; k <= spans; ++k) Disc(c, std::clamp(span * float(k), 4.0f, W - 4), top, 4, trim);
    const Color bulbs[] = {accent, Color::RGBA8(240, 90, 80), Color::RGBA8(120, 200, 110), Color::RGBA8(110, 170, 240), body};
    const int count = std::max(2, int(d.FloatParam("bulbs", 14)));
    for (int k = 0; k < count; ++k) {
        // The half step centres each bulb in its share of the width, which keeps the first and
        // last off the edges.
        const float x = W * (float(k) + 0.5f) / float(count), y = wire(x);
        const Color bulb = bulbs[k % 5];
        // At the lowest point of the wire, 0.46 H, the halo reaches 0.46 + 0.3 + 0.2 = 0.96 H. A
        // larger sag or halo would soon run off the canvas.
        Disc(c, x, y + H * 0.3f, H * 0.2f, Color(bulb.r, bulb.g, bulb.b, 0.25f));
        Box(c, x - 3, y, 6, H * 0.1f, trim, 1);
        Ellipse(c, x, y + H * 0.26f, H * 0.08f, H * 0.15f, bulb);
        Disc(c, x - H * 0.02f, y + H * 0.22f, H * 0.03f, Color(1, 1, 1, 0.7f));
    }
    return {c.ToSurface(), {}};
}

// A wall light on a plate: a candle, a cone on a swing arm, a lily glass, a
// picture light's hood or an antler frame of candles.
PaintedSprite Sconce(const SpriteDef& d) {
    const int w = d.width ? d.width : 90, h = d.height ? d.height : 120;
    const float W = float(w), H = float(h);
    const Palette colours = PaletteOf(d, Color::RGBA8(245, 235, 210), Color::RGBA8(60, 50, 45), Color::RGBA8(255, 230, 150));
    const Color body = colours.body, trim = colours.trim, accent = colours.accent;
    const std::string shade = TextParam(d, "shade", "candle");
    PixelCanvas c(w, h);
    // The hood returns early because it has its own narrower plate and must not get the shared one
    // below.
    if (shade == "hood") {
        Glow(c, W / 2, H * 0.75f, W * 0.3f, accent);
        Box(c, W * 0.44f, H * 0.05f, W * 0.12f, H * 0.35f, trim, 3);
        Line(c, W / 2, H * 0.3f, W / 2, H * 0.5f, 4, trim);
        c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W / 2, H * 0.45f, H * 0.62f, W * 0.4f, W * 0.48f); }, body,
                    [](Color col, float y01) { return Lighter(col, 0.3f * (1 - y01)); });
        // The lit strip overlaps the hood's lower edge at 0.62 H, so it has to come after the
        // hood.
        Box(c, W * 0.06f, H * 0.6f, W * 0.88f, H * 0.05f, Color(accent.r, accent.g, accent.b, 0.9f), 2);
        return {c.ToSurface(), {}};
    }
    Box(c, W * 0.4f, H * 0.3f, W * 0.2f, H * 0.42f, trim, W * 0.08f);
    if (shade == "candle") {
        Line(c, W / 2, H * 0.6f, W / 2, H * 0.72f, 5, trim);
        Ellipse(c, W / 2, H * 0.72f, W * 0.3f, H * 0.05f, body);
        Glow(c, W / 2, H * 0.28f, W * 0.34f, accent);
        // The candle covers the plate and the lower part of the glow, and ends just above the
        // middle of the dish.
        Box(c, W * 0.4f, H * 0.32f, W * 0.2f, H * 0.38f, Color::RGBA8(250, 245, 232), 3);
        Ellipse(c, W / 2, H * 0.22f, W * 0.07f, H * 0.08f, accent);
        Ellipse(c, W / 2, H * 0.24f, W * 0.035f, H * 0.04f, Color::RGBA8(255, 255, 240));
    } else if (shade == "cone") {
        // The two strokes share the elbow at (0.72 W, 0.22 H); move both ends together or the arm
        // breaks.
        Line(c, W * 0.5f, H * 0.5f, W * 0.72f, H * 0.22f, 4, trim);
        Line(c, W * 0.72f, H * 0.22f, W * 0.3f, H * 0.2f, 4, trim);
        Glow(c, W * 0.3f, H * 0.52f, W * 0.3f, accent);
        c.FillShape([=](float x, float y) { return TrapezoidDistance(x, y, W * 0.3f, H * 0.18f, H * 0.44f, W * 0.08f, W * 0.26f); }, body,
                    [](Color col, float y01) { return Lighter(col, 0.3f * (1 - y01)); });
        Ellipse(c, W * 0.3f, H * 0.45f, W * 0.12f, H * 0.03f, accent);
    } else if (shade == "tulip") {
        c.FillShape([=](float x, float y) {
            // Adding 100 pushes the lower half and the left half far outside the shape, which
            // leaves only the upper right quarter of the ring as the arm.
            return std::abs(Length(x - W * 0.2f, y - H * 0.55f) - W * 0.3f) - 2.5f + (y > H * 0.55f || x < W * 0.2f ? 100.0f : 0.0f);
        }, trim);
        Glow(c, W * 0.5f, H * 0.3f, W * 0.32f, accent);
        // Petals opening upwards.
        for (float dx : {-0.14f, 0.0f, 0.14f})
            c.FillShape([=](float x, float y) {
                // Each petal is 0.22 W wide and they stand 0.14 W apart, so neighbours overlap and
                // read as one flower.
                return Length((x - W * (0.5f + dx)) / (W * 0.11f), (y - H * 0.2f) / (H * 0.16f)) * W * 0.11f - W * 0.11f;
            }, Color(body.r, body.g, body.b, 0.92f), [](Color col, float y01) { return Lighter(col, 0.3f * (1 - y01)); });
        Disc(c, W * 0.5f, H * 0.3f, W * 0.05f, accent);
    } else {  // antler
        // Everything is offset from the centre line by s, so one set of numbers draws both antlers
        // as mirror images.
        for (float s : {-1.0f, 1.0f}) {
            Line(c, W / 2, H * 0.62f, W / 2 + s * W * 0.36f, H * 0.36f, 5, body);
            Line(c, W / 2 + s * W * 0.18f, H * 0.5f, W / 2 + s * W * 0.16f, H * 0.3f, 4, body);
            Line(c, W / 2 + s * W * 0.3f, H * 0.41f, W / 2 + s * W * 0.42f, H * 0.22f, 4, body);
            // These positions repeat the x of the two tine tips above and must change with them.
            for (float x : {W / 2 + s * W * 0.16f, W / 2 + s * W * 0.42f}) {
                Glow(c, x, H * 0.14f, W * 0.1f, accent);
                Box(c, x - 3, H * 0.15f, 6, H * 0.12f, Color::RGBA8(250, 245, 232), 2);
                Ellipse(c, x, H * 0.12f, 3, 5, accent);
            }
        }
    }
    return {c.ToSurface(), {}};
}

}  // namespace

// Adds the light painters to the caller's table. An entry already stored under one of these names
// is replaced, and other entries are left alone.
void AddLightPainters(PiecePainterTable& table) {
    table["pendant"] = Pendant;
    table["lantern"] = Lantern;
    table["porchlight"] = PorchLight;
    table["stringlights"] = StringLights;
    table["sconce"] = Sconce;
}

}  // namespace engine
