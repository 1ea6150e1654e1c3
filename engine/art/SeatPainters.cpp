/*
 * Paints seats seen from the front and registers them under the style "sofa". Sofa reads colours
 * and options from the manifest params, takes nearly all its measures as shares of the canvas, and
 * draws from back to front: frame and ropes, back, base, cushions, arms, then legs or rockers.
 * Each shape blends over the earlier ones, so the order of the calls decides what hides what.
 */
#include <algorithm>
#include <cmath>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

// Criss-cross strands over a box, for wicker.
void Weave(PixelCanvas& c, float x, float y, float w, float h, Color color) {
    // Strands run where px + py or px - py leaves 5 modulo 10, which gives two crossing sets of
    // diagonals. The added 1000 keeps the difference positive on canvases below that height,
    // because fmod returns a negative remainder for a negative argument.
    c.FillShape([=](float px, float py) {
        if (px < x || px > x + w || py < y || py > y + h) return 1.0f;
        const float a = std::fmod(px + py, 10.0f), b = std::fmod(px - py + 1000.0f, 10.0f);
        return std::min(std::abs(a - 5), std::abs(b - 5)) - 1.0f;
    }, color);
}

// Rockers: one long arc, lowest in the middle.
void Rocker(PixelCanvas& c, float W, float H, Color color) {
    // The circle's centre lies one radius above 0.95 H, so the arc touches that height at mid
    // width. At 300 by 170, R is 390 and cy is 161.5 - 390 = -228.5, well above the canvas.
    const float R = W * 1.3f, cy = H * 0.95f - R, t = std::max(3.0f, H * 0.035f);
    c.FillShape([=](float x, float y) {
        if (x < W * 0.02f || x > W * 0.98f) return 1.0f;
        return std::abs(Length(x - W / 2, y - cy) - R) - t;
    }, color);
}


// A seat seen from the front: back, seat cushions, arms and a base on legs,
// rockers or swing ropes; `seats` cushions wide.
PaintedSprite Sofa(const SpriteDef& d) {
    const int w = d.width ? d.width : 300, h = d.height ? d.height : 170;
    const float W = float(w), H = float(h);
    const Color body = d.ColorParam("body").value_or(Color::RGBA8(200, 120, 80));
    const Color trim = d.ColorParam("trim").value_or(Darker(body, 0.45f));
    const Color accent = d.ColorParam("accent").value_or(Lighter(body, 0.2f));
    // At least one cushion, because the cushion width below is divided by this count.
    const int seats = std::max(1, int(d.FloatParam("seats", 3)));
    const std::string back = TextParam(d, "back", "mid"), arms = TextParam(d, "arms", "round");
    // These switches look only at whether the key is present, so "swing=0" turns the swing on as
    // well.
    const bool rockers = d.params.count("rockers"), swing = d.params.count("swing"), chaise = d.params.count("chaise");
    const bool wicker = d.params.count("wicker"), slats = d.params.count("slats");
    PixelCanvas c(w, h);
    // A swing's seat spans 0.14 W to 0.86 W and leaves the sides to the frame; other seats use the
    // full width.
    const float L = swing ? W * 0.14f : 0, SW = swing ? W * 0.72f : W;
    // Arms take a smaller share as seats are added: 0.5 / 3 = 0.167 for one seat, 0.1 for three,
    // and the lower limit of 0.09 from four on.
    const float armW = arms == "none" ? 0 : SW * std::clamp(0.5f / float(seats + 2), 0.09f, 0.17f);
    const float backTop = H * (back == "high" ? 0.04f : back == "low" ? 0.34f : 0.16f);
    const float seatTop = H * 0.5f, baseTop = H * 0.66f, baseBottom = swing ? H * 0.8f : H * 0.84f;
    if (swing) {
        // The A-frame it hangs from, then the ropes.
        const Color wood = d.ColorParam("frame").value_or(Color::RGBA8(150, 105, 65));
        for (float s : {-1.0f, 1.0f}) {
            // Each leg starts 0.44 W from the middle and leans outward by another 0.05 W on its
            // way down.
            const float top = W / 2 + s * W * 0.44f;
            Line(c, top, H * 0.03f, top + s * W * 0.05f, H - 3, std::max(5.0f, W * 0.03f), wood);
        }
        Box(c, W * 0.02f, 0, W * 0.96f, H * 0.05f, wood, 3);
        Line(c, W * 0.16f, H * 0.04f, W * 0.16f, seatTop, std::max(2.5f, W * 0.01f), trim);
        Line(c, W * 0.84f, H * 0.04f, W * 0.84f, seatTop, std::max(2.5f, W * 0.01f), trim);
    }
    // Wings rise above the back on either side.
    const float R = L + SW;
    if (back == "wing")
        for (float x : {L + armW * 0.3f, R - armW * 0.3f - SW * 0.2f})
            ShadedBox(c, x, backTop - H * 0.02f, SW * 0.2f, seatTop - backTop, Darker(body, 0.08f), SW * 0.08f);
    // The sides end just inside the arms, which are drawn later and cover them. The lower edge
    // runs behind the cushions down to the base, so no gap opens between back and seat.
    ShadedBox(c, L + armW * 0.55f, backTop, SW - armW * 1.1f, baseTop - backTop, Darker(body, 0.06f), std::min(SW, H) * 0.1f);
    if (slats)
        for (int k = 1; k < 6; ++k)
            Box(c, L + armW * 0.55f + (SW - armW * 1.1f) * float(k) / 6 - 1.5f, backTop + 6, 3, baseTop - backTop - 10, Darker(body, 0.3f));
    if (wicker) Weave(c, L + armW * 0.6f, backTop + 4, SW - armW * 1.2f, seatTop - backTop - 4, Darker(body, 0.22f));
    const float inner = SW - 2 * armW, cw = inner / float(seats);
    // Seams continue the cushion divisions up the back; slats and wicker bring a pattern of their
    // own, and a low back goes without.
    if (back != "low" && !slats && !wicker)
        for (int i = 1; i < seats; ++i) Box(c, L + armW + cw * float(i) - 1.5f, backTop + H * 0.06f, 3, seatTop - backTop - H * 0.06f, Darker(body, 0.18f), 1);
    // Three buttons per cushion, in two rows at 0.3 and 0.65 of the visible back.
    if (d.params.count("buttons"))
        for (int i = 0; i < seats * 3; ++i)
            for (int r = 0; r < 2; ++r)
                Disc(c, L + armW + inner * (float(i) + 0.5f) / float(seats * 3), backTop + (seatTop - backTop) * (0.3f + 0.35f * float(r)),
                     std::max(2.0f, SW * 0.008f), Darker(body, 0.35f));
    ShadedBox(c, L + armW * 0.5f, baseTop, SW - armW, baseBottom - baseTop, Darker(body, 0.14f), H * 0.04f);
    // Cushions reach down to 0.68 H, slightly over the base's top at 0.66 H, and are inset by 2
    // pixels a side, which leaves a 4 pixel gap between neighbours.
    for (int i = 0; i < seats; ++i)
        ShadedBox(c, L + armW + cw * float(i) + 2, seatTop, cw - 4, H * 0.18f, accent, H * 0.06f);
    if (chaise) {
        // The corner's long seat comes forward on the right.
        ShadedBox(c, L + SW * 0.56f, seatTop + H * 0.08f, SW * 0.44f - armW * 0.2f, H * 0.3f, Darker(body, 0.1f), H * 0.05f);
        ShadedBox(c, L + SW * 0.57f, seatTop + H * 0.06f, SW * 0.42f - armW * 0.2f, H * 0.14f, Lighter(accent, 0.06f), H * 0.05f);
    }
    if (armW > 0)
        for (float x : {L, R - armW}) {
            const float radius = arms == "round" ? armW * 0.5f : 4;
            ShadedBox(c, x, H * 0.36f, armW, baseBottom - H * 0.36f, body, radius);
            if (wicker) Weave(c, x + 3, H * 0.4f, armW - 6, baseBottom - H * 0.44f, Darker(body, 0.22f));
        }
    if (rockers) {
        Rocker(c, W, H, trim);
        // The posts start 2 pixels up inside the base, so no seam shows where they join it.
        for (float x : {SW * 0.2f, SW * 0.76f}) Box(c, x, baseBottom - 2, SW * 0.04f, H * 0.12f, trim, 2);
    } else if (!swing) {
        // The legs end exactly at the canvas bottom; a swing hangs from its ropes and gets none.
        for (float x : {armW * 0.6f, R - armW * 0.6f - SW * 0.05f}) Box(c, x, baseBottom - 2, SW * 0.05f, H - baseBottom + 2, trim, 2);
    }
    return {c.ToSurface(), {}};
}

}  // namespace

void AddSeatPainters(PiecePainterTable& table) { table["sofa"] = Sofa; }

}  // namespace engine
