/*
 * Turns a SpriteDef into a painted sprite by looking up its kind in a table of painter functions.
 * Paint, IsPainter and PainterNames all read that table, so an entry there is enough to make a
 * kind known to them. The painters here cover interface pieces, simple symbols and a room
 * backdrop, while the table also points to painters defined elsewhere. Each reads its parameters
 * with defaults, layers shapes on a new PixelCanvas and returns the surface, with edge sizes for
 * the pieces that go through Box.
 */
#include "engine/art/Painters.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/art/DecorPainters.h"
#include "engine/art/PiecePainters.h"
#include "engine/art/PixelCanvas.h"

namespace engine {

namespace {

Color Param(const SpriteDef& d, const std::string& key, Color fallback) {
    return d.ColorParam(key).value_or(fallback);
}

Color Lighten(Color c, float t) { return Color::Lerp(c, Color(1, 1, 1, c.a), t); }
Color Darken(Color c, float t) { return Color::Lerp(c, Color(0, 0, 0, c.a), t); }

struct Size {
    int w, h;
};
// A width or height of zero in the definition means the painter's own default, and each side is
// decided separately.
Size SizeOf(const SpriteDef& d, int w, int h) { return {d.width ? d.width : w, d.height ? d.height : h}; }

// A rounded box with an optional drop shadow, border and vertical shading;
// panels, buttons, bars and frames are all variations of it.
PaintedSprite Box(Size size, float radius, Color fill, Color border, float borderWidth,
                  Color shadow, float shadowOffset, bool hollow, float gloss) {
    PixelCanvas canvas(size.w, size.h);
    // The box gives up shadowOffset in both directions so that the shifted shadow still fits. For
    // 128 px and an offset of 4, hw is 62; the shadow is centred at 66 and ends exactly at 128.
    float hw = (float(size.w) - shadowOffset) / 2, hh = (float(size.h) - shadowOffset) / 2;
    float cx = hw, cy = hh;
    if (shadow.a > 0 && shadowOffset > 0) {
        canvas.FillShape([&](float x, float y) {
            return RoundedRectDistance(x, y, cx + shadowOffset, cy + shadowOffset, hw, hh, radius);
        }, shadow);
    }
    // A solid box fills its whole outline with the border colour and lets the fill cover the
    // middle. A hollow one has to stay clear inside, so it cuts the hole out of the border itself.
    if (borderWidth > 0) {
        canvas.FillShape([&](float x, float y) {
            float outer = RoundedRectDistance(x, y, cx, cy, hw, hh, radius);
            if (!hollow) return outer;
            // Taking the border width off the corner radius too keeps the border equally wide
            // around the corners.
            float inner = RoundedRectDistance(x, y, cx, cy, hw - borderWidth, hh - borderWidth,
                                              std::max(0.0f, radius - borderWidth));
            // The larger of outer and negated inner is the outer shape minus the inner one.
            return std::max(outer, -inner);
        }, border);
    }
    if (!hollow) {
        // The shift fades to nothing at mid height and is half as strong below: a gloss of 0.5
        // gives 25% lighter at the top edge and 12.5% darker at the bottom.
        auto shade = [&](Color c, float y01) {
            // A lighter top and darker bottom reads as a raised surface.
            return gloss > 0 ? (y01 < 0.5f ? Lighten(c, gloss * (0.5f - y01)) : Darken(c, gloss * 0.5f * (y01 - 0.5f))) : c;
        };
        canvas.FillShape([&](float x, float y) {
            return RoundedRectDistance(x, y, cx, cy, hw - borderWidth, hh - borderWidth,
                                       std::max(0.0f, radius - borderWidth));
        }, fill, shade);
    }
    // Reaches past the rounded corner, the border and the shadow, with one value for all four
    // sides. The default panel gives 24 + 4 + 4 = 32.
    float edge = radius + borderWidth + shadowOffset;
    return {canvas.ToSurface(), {edge, edge, edge, edge}};
}

PaintedSprite Panel(const SpriteDef& d) {
    Size s = SizeOf(d, 128, 128);
    return Box(s, d.FloatParam("radius", 24), Param(d, "fill", Color::RGBA8(255, 243, 214)),
               Param(d, "border", Color::RGBA8(138, 90, 43)), d.FloatParam("borderWidth", 4),
               Param(d, "shadow", Color(0, 0, 0, 0.3f)), d.FloatParam("shadowOffset", 4), false, 0);
}

PaintedSprite Button(const SpriteDef& d) {
    Size s = SizeOf(d, 96, 64);
    return Box(s, d.FloatParam("radius", 18), Param(d, "fill", Color::RGBA8(92, 184, 92)),
               Param(d, "border", Color::RGBA8(44, 110, 44)), d.FloatParam("borderWidth", 3),
               Param(d, "shadow", Color(0, 0, 0, 0.35f)), d.FloatParam("shadowOffset", 4), false,
               d.FloatParam("gloss", 0.5f));
}

PaintedSprite Bar(const SpriteDef& d) {
    Size s = SizeOf(d, 128, 32);
    // Half the final height gives fully round ends, and it follows the height when the definition
    // changes it.
    float radius = d.FloatParam("radius", float(s.h) / 2);
    PaintedSprite p = Box(s, radius, Param(d, "fill", Color::RGBA8(250, 200, 60)),
                          Param(d, "border", Color::RGBA8(120, 80, 20)), d.FloatParam("borderWidth", 2),
                          Color::Clear(), 0, false, d.FloatParam("gloss", 0.3f));
    return p;
}

PaintedSprite Frame(const SpriteDef& d) {
    Size s = SizeOf(d, 128, 128);
    // Being hollow, the frame skips the fill step, so the clear fill colour passed here is not
    // used.
    return Box(s, d.FloatParam("radius", 12), Color::Clear(), Param(d, "border", Color::RGBA8(230, 190, 90)),
               d.FloatParam("borderWidth", 6), Color::Clear(), 0, true, 0);
}

PaintedSprite Circle(const SpriteDef& d) {
    Size s = SizeOf(d, 64, 64);
    PixelCanvas c(s.w, s.h);
    float r = float(std::min(s.w, s.h)) / 2;
    float bw = d.FloatParam("borderWidth", 0);
    Color border = Param(d, "border", Color::Clear());
    // The border is a full disc under a smaller one. With no border width the fill has the full
    // radius and this disc is not needed.
    if (bw > 0) c.FillShape([&](float x, float y) { return Length(x - r, y - r) - r; }, border);
    c.FillShape([&](float x, float y) { return Length(x - r, y - r) - (r - bw); },
                Param(d, "fill", Color::White()));
    return {c.ToSurface(), {}};
}

float HeartDistance(float x, float y, float cx, float cy, float size) {
    // Two circles and a rotated square make the classic heart.
    float u = (x - cx) / size, v = (y - cy) / size;
    // Coordinates are divided by size, so these numbers are fractions of the heart. The two
    // circles sit 0.22 to either side of the middle and overlap there.
    float r = 0.3f;
    float d1 = Length(u + 0.22f, v + 0.12f) - r;
    float d2 = Length(u - 0.22f, v + 0.12f) - r;
    // Point-down triangle from the circles to the tip.
    float ax = std::fabs(u), ay = v;
    // Taking the absolute value of u mirrors one slanted side to make both. The second term cuts
    // the triangle off above v = -0.15, where the circles take over.
    float tri = std::max(ax * 0.78f + ay * 0.63f - 0.33f, -ay - 0.15f);
    // The smallest distance joins the three shapes, and multiplying by size returns it to pixels.
    return std::min({d1, d2, tri}) * size;
}

PaintedSprite Heart(const SpriteDef& d) {
    Size s = SizeOf(d, 96, 96);
    PixelCanvas c(s.w, s.h);
    float size = float(std::min(s.w, s.h));
    float cx = float(s.w) / 2, cy = float(s.h) / 2 + size * 0.05f;
    float bw = d.FloatParam("borderWidth", 3);
    c.FillShape([&](float x, float y) { return HeartDistance(x, y, cx, cy, size) - 0; },
                Param(d, "border", Color::RGBA8(140, 20, 40)));
    // Adding bw moves the edge inwards by about that many pixels, which leaves the border colour
    // showing as a rim.
    c.FillShape([&](float x, float y) { return HeartDistance(x, y, cx, cy, size) + bw; },
                Param(d, "fill", Color::RGBA8(232, 74, 95)),
                [](Color col, float y01) { return y01 < 0.4f ? Lighten(col, 0.25f * (0.4f - y01) / 0.4f) : col; });
    return {c.ToSurface(), {}};
}

PaintedSprite Star(const SpriteDef& d) {
    Size s = SizeOf(d, 96, 96);
    PixelCanvas c(s.w, s.h);
    float cx = float(s.w) / 2, cy = float(s.h) / 2 + float(s.h) * 0.04f;
    float outer = float(std::min(s.w, s.h)) * 0.48f, inner = outer * 0.45f;
    // Distance to a star polygon by its edges (exact enough for a 1 px edge).
    auto dist = [&](float x, float y) {
        // Swapping the arguments and negating y makes the angle zero straight up and lets it grow
        // clockwise.
        float angle = std::atan2(x - cx, -(y - cy));
        float sector = 2 * Mathf::PI / 5;
        // Folds the whole turn into one of five sectors, centred on zero. The added 10 pi is 25
        // whole sectors, so it keeps fmod's input positive without shifting the pattern.
        float a = std::fmod(angle + 10 * Mathf::PI, sector) - sector / 2;
        float r = Length(x - cx, y - cy);
        // The absolute sine mirrors the sector about its middle, so a single edge stands for all
        // ten.
        float px = std::fabs(std::sin(a)) * r, py = std::cos(a) * r;
        // Edge from the tip (0, outer) to the valley at half a sector.
        float vx = std::sin(sector / 2) * inner, vy = std::cos(sector / 2) * inner;
        float ex = vx, ey = vy - outer;
        float len = Length(ex, ey);
        // The edge turned by a right angle and scaled to length 1, facing outwards. At 96 by 96
        // the centre then comes out at about -17.7 px.
        float nx = -ey / len, ny = ex / len;
        // Positive outside the edge (away from the centre), negative inside.
        return (px - 0) * nx + (py - outer) * ny;
    };
    c.FillShape(dist, Param(d, "border", Color::RGBA8(190, 120, 0)));
    // The same star with its edges moved inwards by the border width, measured at right angles to
    // each edge.
    c.FillShape([&](float x, float y) { return dist(x, y) + d.FloatParam("borderWidth", 3); },
                Param(d, "fill", Color::RGBA8(255, 210, 60)));
    return {c.ToSurface(), {}};
}

PaintedSprite Gradient(const SpriteDef& d) {
    Size s = SizeOf(d, 64, 64);
    PixelCanvas c(s.w, s.h);
    Color top = Param(d, "top", Color::White()), bottom = Param(d, "bottom", Color::Black());
    // Dividing by the height less one makes the first row exactly top and the last exactly bottom.
    // The max covers an image one row high.
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) c.Blend(x, y, Color::Lerp(top, bottom, float(y) / float(std::max(1, s.h - 1))), 1);
    return {c.ToSurface(), {}};
}

PaintedSprite Room(const SpriteDef& d) {
    Size s = SizeOf(d, 1024, 600);
    PixelCanvas c(s.w, s.h);
    Color wall = Param(d, "wall", Color::RGBA8(232, 213, 181));
    Color floor = Param(d, "floor", Color::RGBA8(160, 112, 74));
    Color trim = Param(d, "trim", Color::RGBA8(250, 246, 236));
    Color sky = Param(d, "window", Color::RGBA8(170, 215, 240));
    float floorY = float(s.h) * d.FloatParam("horizon", 0.68f);
    // Sixteen wallpaper stripes across the width, 64 px each at the default 1024. The floor planks
    // are two stripes wide.
    float stripe = float(s.w) / 16;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            Color col;
            if (float(y) < floorY) {
                bool dark = int(float(x) / stripe) % 2 == 0;
                col = dark ? Darken(wall, 0.06f) : wall;
                // The wall darkens steadily on its way down, by up to 15% at the floor line.
                col = Darken(col, 0.15f * float(y) / floorY);
            } else {
                // Runs from 0 at the wall to 1 at the front. This branch needs a row at or below
                // floorY, so floorY is less than the height and the divisor is positive.
                float t = (float(y) - floorY) / (float(s.h) - floorY);
                // Six rows of planks, every second one shifted by half a plank, or 64 px at the
                // default width, so the joints are staggered.
                bool plank = int(float(x) / (stripe * 2) + (int(t * 6) % 2) * 0.5f) % 2 == 0;
                // Darkest against the wall, fading to the plain floor colour at the front edge.
                col = Darken(plank ? floor : Lighten(floor, 0.08f), 0.25f * (1 - t));
            }
            c.Blend(x, y, col, 1);
        }
    }
    // Skirting board and a window give the room its scale.
    float board = float(s.h) * 0.025f;
    // Centred on the line where wall and floor meet, so it hides the seam. The extra 2 px push its
    // side edges off the canvas. Since board is a half height, the strip is 30 px tall at the
    // default size.
    c.FillShape([&](float x, float y) {
        return RoundedRectDistance(x, y, float(s.w) / 2, floorY, float(s.w) / 2 + 2, board, 0);
    }, trim);
    // These are half sizes around the centre given on the next line: by default the pane is about
    // 246 by 216 px.
    float winW = float(s.w) * 0.12f, winH = float(s.h) * 0.18f;
    float winX = float(s.w) * 0.72f, winY = float(s.h) * 0.3f;
    // The frame is a larger box under the glass, so 8 px of it remain visible on each side.
    c.FillShape([&](float x, float y) { return RoundedRectDistance(x, y, winX, winY, winW + 8, winH + 8, 6); }, trim);
    c.FillShape([&](float x, float y) { return RoundedRectDistance(x, y, winX, winY, winW, winH, 2); }, sky,
                [](Color col, float y01) { return Lighten(col, 0.4f * (1 - y01)); });
    c.FillShape([&](float x, float y) {
        // The smaller distance joins an upright and a level bar, each 6 px thick, into the
        // window's cross. They must come after the glass.
        return std::min(RoundedRectDistance(x, y, winX, winY, 3, winH, 0), RoundedRectDistance(x, y, winX, winY, winW, 3, 0));
    }, trim);
    return {c.ToSurface(), {}};
}

const std::map<std::string, std::function<PaintedSprite(const SpriteDef&)>>& Table() {
    // Built on the first call and kept, so lookups do not depend on the order in which globals are
    // initialised.
    static const std::map<std::string, std::function<PaintedSprite(const SpriteDef&)>> table{
        {"panel", Panel}, {"button", Button}, {"bar", Bar},     {"frame", Frame},       {"circle", Circle},
        {"heart", Heart}, {"star", Star},     {"room", Room},   {"gradient", Gradient},
        {"surface", PaintSurface}, {"furniture", PaintFurniture}, {"piece", PaintPiece}, {"porch", PaintPorch},
    };
    return table;
}

}  // namespace

bool IsPainter(const std::string& kind) { return Table().count(kind) > 0; }

// The list is made once from the table and returned by reference. Because the table is an ordered
// map, the names come out sorted.
const std::vector<std::string>& PainterNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (auto& [k, v] : Table()) out.push_back(k);
        return out;
    }();
    return names;
}

PaintedSprite Paint(const SpriteDef& def) {
    auto it = Table().find(def.kind);
    // An unknown kind yields a default-made sprite instead of an error; IsPainter tells a caller
    // beforehand.
    if (it == Table().end()) return {};
    return it->second(def);
}

}  // namespace engine
