/*
 * Paints surfaces, furniture and a porch scene pixel by pixel from a SpriteDef. The three painters
 * outside the unnamed namespace each read size, colours and options from the definition, fill a
 * local PixelCanvas and return its surface, so no state is kept between calls. Pattern is the
 * shared core: it gives one pixel's colour for a named style, and surfaces, hearths and the porch
 * wall all sample it. Shapes are laid down back to front, so the order of the drawing calls
 * decides what covers what. Most sizes are fractions of the width and height, so a picture scales
 * with its definition, while seams, gaps and small trims are often fixed pixel counts.
 */
#include "engine/art/DecorPainters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/art/PaintShapes.h"
#include "engine/art/PiecePainters.h"

namespace engine {

namespace {

// The pattern's colour at a pixel; (u, v) in pixels.
Color Pattern(const std::string& style, float u, float v, Color a, Color b, float cell) {
    // Column and row of the square cell the pixel lies in. The callers pass canvas coordinates
    // counted from 0, which keeps every fmod and % below from going negative; a negative
    // coordinate would break the parity tests and shift the seams. cell is a divisor, so it has to
    // be above zero.
    const int i = int(std::floor(u / cell)), j = int(std::floor(v / cell));
    if (style == "planks" || style == "deck") {
        const float rowH = cell * (style == "deck" ? 0.8f : 0.5f);
        const int row = int(std::floor(v / rowH));
        // Successive rows slide by 0, 1.3 and 2.6 cells and then repeat, so the butt joints of
        // neighbouring rows don't line up. With a cell of 48 the shifts are 0, 62.4 and 124.8
        // pixels against a plank length of 144.
        const float offset = (row % 3) * cell * 1.3f;
        const int plank = int(std::floor((u + offset) / (cell * 3)));
        Color col = ((plank + row) % 2 == 0) ? a : Color::Lerp(a, b, 0.35f);
        // The seams are drawn by darkening the start of each row and of each plank. Where both
        // meet the colour is darkened twice, which marks the corners a little more.
        const float inRow = std::fmod(v, rowH);
        if (inRow < 1.5f) col = Darker(col, 0.35f);
        if (std::fmod(u + offset, cell * 3) < 1.5f) col = Darker(col, 0.3f);
        return col;
    }
    if (style == "tiles") {
        Color col = ((i + j) % 2 == 0) ? a : Lighter(a, 0.1f);
        // The joint takes the first two pixels of each cell on both axes, so it lies on the left
        // and top edge of a tile and neighbours share one line.
        if (std::fmod(u, cell) < 2 || std::fmod(v, cell) < 2) col = b;
        return col;
    }
    if (style == "checker") return ((i + j) % 2 == 0) ? a : b;
    if (style == "stripes") return (i % 2 == 0) ? a : b;
    if (style == "dots") {
        // Offset from the middle of the cell, with odd columns moved down by half a cell so that
        // the dots are staggered. The dot's radius is 0.18 of a cell, about 8.6 pixels for a cell
        // of 48.
        const float du = std::fmod(u, cell) - cell / 2, dv = std::fmod(v + (i % 2) * cell / 2, cell) - cell / 2;
        return Length(du, dv) < cell * 0.18f ? b : a;
    }
    if (style == "brick") {
        const float rowH = cell * 0.5f;
        const int row = int(std::floor(v / rowH));
        const float shifted = u + (row % 2) * cell / 2;
        if (std::fmod(v, rowH) < 2 || std::fmod(shifted, cell) < 2) return b;
        // Darkens one brick in five. The factors 7 and 3 move the dark one along from row to row:
        // in row 0 it is bricks 0, 5 and 10, in row 1 bricks 1 and 6.
        return ((int(std::floor(shifted / cell)) * 7 + row * 3) % 5 == 0) ? Darker(a, 0.12f) : a;
    }
    if (style == "grass") {
        // Two sine waves of different pitch, each weighted by half, stay between -1 and 1. The
        // second also depends on v, which slants the tufts and keeps the rows from being
        // identical.
        const float blade = std::sin(u * 0.9f) * 0.5f + std::sin(u * 0.37f + v * 0.2f) * 0.5f;
        return blade > 0.3f ? b : a;
    }
    if (style == "stones") {
        // Staggered like the dots, but du is squeezed by 0.8, which makes each stone wider than it
        // is high: 0.45 of a cell to either side against 0.36 up and down.
        const float du = std::fmod(u, cell) - cell / 2, dv = std::fmod(v + (i % 2) * cell / 2, cell) - cell / 2;
        return Length(du * 0.8f, dv) < cell * 0.36f ? b : a;
    }
    if (style == "damask") {
        // A lozenge lattice with a four-leaf motif in every lozenge.
        const float ch = cell * 1.4f;
        const int row = int(std::floor(v / ch));
        // Both offsets are fractions of the cell from -0.5 to 0.5, so the thresholds below hold at
        // any cell size. The lattice line runs where |du| + |dv| is 0.5, a diamond that touches
        // the middle of each cell edge.
        const float du = std::fmod(u + (row % 2) * cell / 2, cell) / cell - 0.5f, dv = std::fmod(v, ch) / ch - 0.5f;
        const float diamond = std::abs(du) + std::abs(dv);
        if (std::abs(diamond - 0.5f) < 0.025f) return b;
        // The absolute values fold the four quarters of the cell into one, so two distances give
        // four leaves: a pair at 0.1 left and right, and a pair at 0.12 above and below in the
        // stretched dv.
        const float petal = std::min(Length(std::abs(du) - 0.1f, dv * 1.2f), Length(du, std::abs(dv * 1.2f) - 0.12f));
        return petal < 0.08f || Length(du, dv) < 0.04f ? b : a;
    }
    if (style == "roses") {
        // Scattered roses: a bloom with a darker curl and a leaf beside it.
        const int row = int(std::floor(v / cell));
        const float du = std::fmod(u + (row % 2) * cell / 2, cell) - cell / 2, dv = std::fmod(v, cell) - cell / 2;
        const float r = Length(du, dv);
        // Inside the bloom, the pixels whose radius is within 0.025 of a cell from 0.08 form the
        // darker ring; the rest of the bloom is plain b.
        if (r < cell * 0.16f) return std::abs(r - cell * 0.08f) < cell * 0.025f ? Darker(b, 0.3f) : b;
        // The leaf is an ellipse to the right of the bloom and slightly below it. It is tested
        // after the bloom, so the flower wins where they touch, and its green is fixed whatever a
        // and b are.
        if (Length((du - cell * 0.2f) / 1.8f, dv - cell * 0.08f) < cell * 0.06f) return Color::RGBA8(120, 170, 100);
        return a;
    }
    if (style == "siding") {
        // Overlapping boards: a shadow under each lap, lighter towards it.
        const float t = std::fmod(v, cell) / cell;
        return t > 0.88f ? Darker(a, 0.3f) : Color::Lerp(a, b, t * 0.6f);
    }
    if (style == "stonewall") {
        const float rowH = cell * 0.6f;
        const int row = int(std::floor(v / rowH));
        // Stone width depends on the row: 0.8, 1.0 and 1.2 cells in turn, so 38.4, 48 and 57.6
        // pixels for a cell of 48. Together with the shift below, which runs through 0, 3, 1, 4
        // and 2 steps of 0.23 cells, this keeps the upright joints from forming a regular grid.
        const float width = cell * (0.8f + 0.4f * float((row * 7) % 3) / 2);
        const float shifted = u + float((row * 13) % 5) * cell * 0.23f;
        const int stone = int(std::floor(shifted / width));
        const float su = std::fmod(shifted, width), sv = std::fmod(v, rowH);
        if (su < 3 || sv < 3) return Darker(b, 0.2f);
        // Four tones, 0 to 3, mix in 0, 22, 44 or 66 percent of b, chosen from the stone's place
        // alone, so every pixel of a stone agrees.
        const int tone = (stone * 5 + row * 3) % 4;
        return Color::Lerp(a, b, float(tone) * 0.22f);
    }
    if (style == "gravel") {
        // Dividing by 3 before the hash gives each 3 by 3 block of pixels one value. The unsigned
        // products wrap around by definition, and as nothing random goes in, the same pixel gets
        // the same colour on each painting.
        const unsigned hash = unsigned(int(u / 3)) * 73856093u ^ unsigned(int(v / 3)) * 19349663u;
        const float t = float(hash % 100u) / 100.0f;
        return Color::Lerp(a, b, t);
    }
    // A style name that matches none of the above gives a flat fill in a.
    return a;
}

// Paints one curtain hanging from the left edge. Each row is filled from x = 0 to a width that
// depends on its distance from the tie, and whatever lies to the right of that stays unpainted.
PaintedSprite Curtain(const SpriteDef& d, int w, int h, Color a, Color b) {
    PixelCanvas c(w, h);
    // The rod, then folds that gather towards a tie two thirds down.
    Box(c, 0, 0, float(w), float(h) * 0.05f, Darker(b, 0.3f), 3);
    const float tieY = float(h) * 0.62f;
    for (int y = int(float(h) * 0.04f); y < h; ++y) {
        // t is 0 at the tie and 1 at the top edge. The width is 45 percent at the tie and grows
        // back to full once t passes about 0.71; the bottom edge has a t of about 0.61 and so ends
        // at some 92 percent.
        const float t = std::abs(float(y) - tieY) / tieY;
        const float width = float(w) * (0.45f + 0.55f * std::min(1.0f, t * 1.4f));
        for (int x = 0; x < int(width); ++x) {
            // The phase is taken relative to the row's own width, so the same number of folds,
            // just under three waves, is squeezed together at the tie and spreads out again away
            // from it.
            const float fold = 0.5f + 0.5f * std::sin(float(x) / width * 18.0f);
            Color col = Color::Lerp(Darker(a, 0.2f), Lighter(a, 0.15f), fold);
            // Only the presence of the parameter counts here, not its value. The squares are 14
            // pixels wide, and the sum of column and row picks one in four, which makes diagonal
            // lines.
            if (d.params.count("pattern") && (int(float(y) / 14) + int(float(x) / 14)) % 4 == 0) col = b;
            // Lace: rows of little open flowers.
            if (d.params.count("lace")) {
                // Flowers sit on a 16 pixel grid, odd columns half a step lower. Each is a ring of
                // radius 4.5 and a centre dot; they lighten the colour found so far, so they show
                // over folds and pattern alike.
                const float du = std::fmod(float(x), 16.0f) - 8, dv = std::fmod(float(y) + float(int(float(x) / 16) % 2) * 8, 16.0f) - 8;
                const float r = Length(du, dv);
                if (std::abs(r - 4.5f) < 1.1f || r < 1.5f) col = Lighter(col, 0.6f);
            }
            c.Blend(x, y, col, 1);
        }
    }
    // Painted after the folds so that the band lies on top; half the width is enough to span the
    // gathered 45 percent.
    Box(c, 0, tieY - 6, float(w) * 0.5f, 12, b, 5);
    return {c.ToSurface(), {}};
}

// Paints a rug whose look is chosen by inner: "fluffy" is a separate drawing that returns early,
// "round" changes the outline, "stripes" replaces the rings, and any other name leaves a rounded
// rectangle with rings.
PaintedSprite Rug(const SpriteDef& d, int w, int h, Color a, Color b, const std::string& inner) {
    PixelCanvas c(w, h);
    const float W = float(w), H = float(h);
    if (inner == "fluffy") {
        // A sheepskin: a soft blob with a wavy edge and a few curls.
        c.FillShape([=](float x, float y) {
            const float u = (x - W / 2) / (W * 0.48f), v = (y - H / 2) / (H * 0.46f);
            // The wave has 14 bumps of 6 percent. The count has to be a whole number, or the edge
            // would show a step where atan2 jumps from pi to -pi.
            const float wave = 1 + 0.06f * std::sin(std::atan2(v, u) * 14);
            return (Length(u, v) - wave) * H * 0.4f;
        }, b);
        c.FillShape([=](float x, float y) { return (Length((x - W / 2) / (W * 0.42f), (y - H / 2) / (H * 0.38f)) - 1) * H * 0.35f; }, a);
        // Since 37 and 24 share no factor, (k * 37) % 24 meets each of the 24 columns once, in the
        // order 0, 13, 2, 15 and so on, which looks scattered but repeats exactly.
        for (int k = 0; k < 24; ++k)
            Disc(c, W * (0.15f + 0.7f * float((k * 37) % 24) / 23), H * (0.3f + 0.4f * float((k * 11) % 7) / 6), H * 0.05f, Lighter(a, 0.3f));
        return {c.ToSurface(), {}};
    }
    const bool fringe = d.params.count("fringe");
    const float fx = fringe ? W * 0.04f : 0;
    if (fringe)
        for (float x : {0.0f, W - fx})
            for (float y = H * 0.1f; y < H * 0.9f; y += 5) Box(c, x, y, fx + 2, 2, Lighter(b, 0.6f));
    // The body gives up fx on both sides to the fringe strands; without a fringe it takes the
    // whole width.
    const float rw = W - 2 * fx;
    const bool round = inner == "round";
    c.FillShape([=](float x, float y) {
        if (round) return Length((x - W / 2) / (rw / 2), (y - H / 2) / (H / 2)) * H / 2 - H / 2;
        return RoundedRectDistance(x, y, W / 2, H / 2, rw / 2, H / 2, H * 0.12f);
    }, b);
    const float m = H * 0.12f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Position inside the field, from -1 to 1 on each axis. Subtracting m keeps a border
            // 12 percent of the height wide, where the b fill from above remains visible.
            const float nx = (float(x) - W / 2) / (rw / 2 - m), ny = (float(y) - H / 2) / (H / 2 - m);
            const bool inside = round ? nx * nx + ny * ny < 1 : std::abs(nx) < 1 && std::abs(ny) < 1;
            if (!inside) continue;
            // ring measures how far out the pixel is, by circles or by rectangles to match the
            // outline. It is below 1 here, so ring * 5 gives bands 0 to 4, and the even ones,
            // including the centre and the outermost, are plain a.
            const float ring = round ? std::sqrt(nx * nx + ny * ny) : std::max(std::abs(nx), std::abs(ny));
            Color col = (int(ring * 5) % 2 == 0) ? a : Color::Lerp(a, b, 0.45f);
            if (inner == "stripes") col = (int(float(x) / 18) % 2 == 0) ? a : Color::Lerp(a, b, 0.5f);
            // A medallion in the middle of a patterned rug.
            if (fringe && std::abs(nx) * 0.5f + std::abs(ny) < 0.45f) col = std::abs(nx) * 0.5f + std::abs(ny) < 0.25f ? Lighter(b, 0.5f) : b;
            c.Blend(x, y, col, 1);
        }
    return {c.ToSurface(), {}};
}

}  // namespace

// Paints a flat surface by sampling Pattern for each pixel and shading the result. Curtains and
// rugs are whole objects, so they are handed off before cell and shade are read and get neither. A
// width or height of 0 means the default of 256 by 128.
PaintedSprite PaintSurface(const SpriteDef& d) {
    const int w = d.width ? d.width : 256, h = d.height ? d.height : 128;
    const Color a = d.ColorParam("a").value_or(Color::RGBA8(200, 160, 110));
    const Color b = d.ColorParam("b").value_or(Color::RGBA8(120, 80, 50));
    const std::string style = StyleOf(d, "planks");
    if (style == "curtain") return Curtain(d, w, h, a, b);
    if (style == "rug") return Rug(d, w, h, a, b, d.params.count("inner") ? d.params.at("inner") : "rings");
    const float cell = d.FloatParam("cell", 48);
    // The strongest darkening. With "floor" set the top row gets all of it and it fades towards
    // the bottom; without it the top row gets none and it grows downwards. With the default and a
    // height of 128, row 64 gets 0.09 either way.
    const float shade = d.FloatParam("shade", 0.18f);
    PixelCanvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color col = Pattern(style, float(x), float(y), a, b, cell);
            // A soft fall-off to the top gives floors depth and walls a ceiling shadow.
            col = Darker(col, shade * (d.params.count("floor") ? 1 - float(y) / float(h) : float(y) / float(h)));
            c.Blend(x, y, col, 1);
        }
    return {c.ToSurface(), {}};
}

// Paints one piece of furniture, chosen by style, in front view. Lamps and windows go to their own
// painters with the whole definition, before a canvas is made. Options such as "glass" or "carved"
// are mostly switched on by being present, and an unknown style ends as a plain shaded box.
PaintedSprite PaintFurniture(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 200;
    const float W = float(w), H = float(h);
    const Color body = d.ColorParam("body").value_or(Color::RGBA8(170, 110, 60));
    // Falls back to a shade of body, so a definition that sets just the body colour still gets
    // matching trim.
    const Color trim = d.ColorParam("trim").value_or(Darker(body, 0.35f));
    const Color accent = d.ColorParam("accent").value_or(Color::RGBA8(240, 200, 90));
    const std::string style = StyleOf(d, "table");
    if (style == "lamp") return PaintLamp(d);
    if (style == "window") return PaintWindow(d);
    PixelCanvas c(w, h);
    if (style == "table") {
        const std::string legs = d.params.count("legs") ? d.params.at("legs") : "four";
        if (legs == "pedestal") {
            Box(c, W / 2 - W * 0.05f, H * 0.14f, W * 0.1f, H * 0.8f, trim, 3);
            // The ellipse's outline is where the scaled length is 1, so the expression is zero
            // there and negative inside; the factor 10 changes how steeply it rises but not where
            // the edge lies. The other ellipses here are built the same way.
            c.FillShape([=](float x, float y) { return Length((x - W / 2) / (W * 0.28f), (y - H * 0.95f) / (H * 0.05f)) * 10 - 10; }, trim);
        } else if (legs == "drum" || legs == "trunk") {
            ShadedBox(c, W * 0.04f, H * 0.12f, W * 0.92f, H * 0.88f, Darker(body, 0.08f), legs == "drum" ? W * 0.06f : 4);
            if (legs == "trunk") {
                for (float x : {W * 0.2f, W * 0.76f}) Box(c, x, H * 0.12f, W * 0.04f, H * 0.88f, trim, 1);
                Box(c, W * 0.45f, H * 0.3f, W * 0.1f, H * 0.16f, accent, 2);
            } else {
                Box(c, W * 0.04f, H * 0.5f, W * 0.92f, 3, trim);
                Box(c, W * 0.4f, H * 0.3f, W * 0.2f, H * 0.12f, Lighter(body, 0.12f), 2);
            }
        } else {
            Box(c, W * 0.08f, H * 0.14f, W * 0.08f, H * 0.86f, trim, 3);
            Box(c, W * 0.84f, H * 0.14f, W * 0.08f, H * 0.86f, trim, 3);
            Box(c, W * 0.1f, H * 0.16f, W * 0.8f, H * 0.06f, Darker(body, 0.2f));
            if (d.params.count("carved"))
                for (int k = 0; k < 7; ++k) Disc(c, W * (0.2f + 0.1f * float(k)), H * 0.19f, std::max(2.0f, H * 0.03f), Darker(body, 0.35f));
        }
        // The top comes after the legs and reaches down to 0.16 H, so it hides their upper ends,
        // which start at 0.14 H or above.
        ShadedBox(c, 0, 0, W, H * 0.16f, body, 4);
        // A nest: the smaller tables peep out from under the big one.
        if (legs == "nest")
            for (int k = 1; k < 3; ++k) {
                // For k = 1 and 2 the tables start at 0.06 W and 0.12 W, are 0.5 W and 0.38 W
                // wide, and have their tops at 0.48 H and 0.66 H, so the smaller one fits between
                // the sides of the larger.
                const float x = W * 0.06f * float(k), top = H * (0.3f + 0.18f * float(k)), tw = W * (0.62f - 0.12f * float(k));
                Box(c, x + tw * 0.06f, top, tw * 0.08f, H - top, trim, 2);
                Box(c, x + tw * 0.86f, top, tw * 0.08f, H - top, trim, 2);
                ShadedBox(c, x, top, tw, H * 0.1f, Lighter(body, 0.06f * float(k)), 3);
            }
        if (d.params.count("mosaic"))
            for (int k = 0; k < 18; ++k)
                Box(c, W * (0.03f + 0.053f * float(k)), H * 0.025f, W * 0.048f, H * 0.1f,
                    k % 3 == 0 ? accent : k % 3 == 1 ? Color::RGBA8(70, 130, 190) : Color::RGBA8(240, 200, 90), 1);
        // The cloth is drawn last and reaches 0.34 H, so it hides the table top and any mosaic on
        // it.
        if (d.params.count("cloth")) ShadedBox(c, W * 0.02f, 0, W * 0.96f, H * 0.34f, accent, 6);
    } else if (style == "cabinet") {
        ShadedBox(c, 0, 0, W, H * 0.94f, body, 6);
        Box(c, W * 0.05f, H * 0.88f, W * 0.12f, H * 0.12f, trim, 2);
        Box(c, W * 0.83f, H * 0.88f, W * 0.12f, H * 0.12f, trim, 2);
        const int drawers = int(d.FloatParam("drawers", 3));
        // Glass doors over shelves of china, or drawers.
        if (d.params.count("glass")) {
            for (int k = 0; k < 2; ++k) {
                const float x = W * (0.08f + 0.43f * float(k));
                Box(c, x, H * 0.06f, W * 0.41f, H * 0.8f, Color::RGBA8(200, 225, 235), 3);
                for (int r = 1; r < 3; ++r) Box(c, x, H * (0.06f + 0.8f * float(r) / 3), W * 0.41f, 3, Darker(body, 0.2f));
                for (int r = 0; r < 3; ++r)
                    for (int j = 0; j < 2; ++j)
                        Disc(c, x + W * (0.11f + 0.19f * float(j)), H * (0.06f + 0.8f * (float(r) + 0.62f) / 3), W * 0.06f,
                             j == r % 2 ? accent : Color::RGBA8(245, 245, 250));
                // A thin white film over the whole door, painted after shelves and china so that
                // they appear to be behind glass, and before the handle, which stays clear of it.
                Box(c, x, H * 0.06f, W * 0.41f, H * 0.8f, Color(1, 1, 1, 0.18f), 3);
                // The left door has its handle near its right edge and the right door near its
                // left, so the two meet at the middle of the cabinet.
                Disc(c, x + (k == 0 ? W * 0.37f : W * 0.04f), H * 0.46f, std::max(2.5f, W * 0.02f), accent);
            }
        }
        // Glass doors bring the count to 0 and so replace the drawers. Otherwise the drawers share
        // 0.82 H evenly, less a gap of 8 pixels each: at H = 200 and three drawers a slot is 54.7
        // pixels and a front 46.7, with the knob 23.3 down, at its middle.
        for (int i = 0; i < (d.params.count("glass") ? 0 : drawers); ++i) {
            const float y = H * (0.06f + 0.82f * float(i) / float(drawers));
            ShadedBox(c, W * 0.08f, y, W * 0.84f, H * 0.82f / float(drawers) - 8, Lighter(body, 0.12f), 4);
            Disc(c, W * 0.5f, y + H * 0.41f / float(drawers) - 4, std::max(3.0f, W * 0.03f), accent);
        }
    } else if (style == "shelf" && d.params.count("ladder")) {
        // Leaning rails with shelves that grow deeper towards the floor.
        Line(c, W * 0.3f, 3, W * 0.04f, H - 3, std::max(5.0f, W * 0.04f), body);
        Line(c, W * 0.7f, 3, W * 0.96f, H - 3, std::max(5.0f, W * 0.04f), body);
        const int rows = int(d.FloatParam("rows", 4));
        const Color spines[] = {accent, Color::RGBA8(70, 110, 160), Color::RGBA8(90, 140, 90), Color::RGBA8(180, 70, 60)};
        for (int r = 0; r < rows; ++r) {
            // The shelves spread evenly from 0.22 H to 0.98 H, less 6 pixels. With a single row
            // the divisor would be 0, so 1 takes its place and the shelf stays at the upper
            // position.
            const float y = H * (0.22f + 0.76f * float(r) / float(rows - 1 > 0 ? rows - 1 : 1)) - 6;
            // The inset shrinks with y to follow the leaning rails. At 200 by 200 and four rows,
            // the top shelf at y = 38 starts at about 47 and the bottom one at y = 190 at about
            // 10.
            const float inset = W * (0.28f - 0.24f * y / H);
            for (int k = 0; inset + W * 0.06f * float(k + 1) < W - inset - 4; ++k)
                if ((k + r) % 4 != 3)
                    ShadedBox(c, inset + 4 + W * 0.06f * float(k), y - H * (0.1f + 0.02f * float((k + r) % 3)), W * 0.05f, H * (0.1f + 0.02f * float((k + r) % 3)),
                              spines[(k + r) % 4], 2);
            Box(c, inset, y, W - 2 * inset, 7, trim, 2);
        }
    } else if (style == "shelf") {
        ShadedBox(c, 0, 0, W, H, trim, 4);
        const int rows = int(d.FloatParam("rows", 3));
        const Color spines[] = {accent, Color::RGBA8(70, 110, 160), Color::RGBA8(90, 140, 90), Color::RGBA8(180, 70, 60),
                                Color::RGBA8(230, 220, 200), Color::RGBA8(120, 80, 140)};
        for (int r = 0; r < rows; ++r) {
            const float top = H * (0.05f + 0.9f * float(r) / float(rows)), rowH = H * 0.9f / float(rows);
            Box(c, W * 0.06f, top, W * 0.88f, rowH - 8, Darker(body, 0.25f));
            float x = W * 0.08f;
            for (int k = 0; x < W * 0.86f; ++k) {
                const float bw = W * (0.05f + 0.02f * float((k * 7 + r * 3) % 3));
                const float bh = rowH * (0.6f + 0.1f * float((k * 5 + r) % 3));
                // Every fifth place is left empty, but x still moves on by that book's width,
                // which leaves a visible gap on the shelf; adding r puts the gap elsewhere in the
                // next row.
                if ((k + r) % 5 != 4) ShadedBox(c, x, top + rowH - 8 - bh, bw, bh, spines[(k * 3 + r) % 6], 2);
                x += bw + 2;
            }
            Box(c, 0, top + rowH - 8, W, 8, body);
        }
        if (d.params.count("glass"))
            for (int k = 0; k < 2; ++k) {
                Box(c, W * (0.05f + 0.45f * float(k)), H * 0.04f, W * 0.45f, H * 0.92f, Color(0.85f, 0.93f, 1, 0.22f), 2);
                c.FillShape([=](float x, float y) {
                    // Taking the absolute distance to the rectangle and subtracting 2.5 leaves a
                    // band 5 pixels wide along its outline, which makes a door frame without
                    // filling the pane.
                    return std::abs(RoundedRectDistance(x, y, W * (0.275f + 0.45f * float(k)), H / 2, W * 0.225f, H * 0.46f, 2)) - 2.5f;
                }, body);
            }
    } else if (style == "door") {
        ShadedBox(c, 0, 0, W, H, trim, 6);
        ShadedBox(c, W * 0.08f, H * 0.05f, W * 0.84f, H * 0.95f, body, 4);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                Box(c, W * (0.16f + 0.38f * float(k)), H * (0.1f + 0.44f * float(i)), W * 0.3f, H * 0.38f, Darker(body, 0.12f), 4);
        // A small light at the top, or glass from top to bottom in small panes.
        if (d.params.count("glass") && d.params.at("glass") == "full") {
            Box(c, W * 0.16f, H * 0.09f, W * 0.68f, H * 0.8f, Color::RGBA8(190, 225, 240), 4);
            Box(c, W * 0.16f, H * 0.09f, W * 0.68f, H * 0.4f, Color(1, 1, 1, 0.25f), 4);
            for (int k = 1; k < 4; ++k) Box(c, W * 0.16f, H * (0.09f + 0.2f * float(k)) - 2, W * 0.68f, 4, body);
            Box(c, W / 2 - 2, H * 0.09f, 4, H * 0.8f, body);
        } else if (d.params.count("glass")) {
            Box(c, W * 0.2f, H * 0.12f, W * 0.6f, H * 0.22f, Color::RGBA8(190, 225, 240), 6);
        }
        Disc(c, W * 0.8f, H * 0.55f, std::max(4.0f, W * 0.05f), accent);
    } else if (style == "hearth") {
        ShadedBox(c, 0, H * 0.08f, W, H * 0.92f, body, 4);
        // The surround in bricks or stones, or with marble's veins.
        if (d.params.count("pattern")) {
            const std::string pattern = d.params.at("pattern");
            for (int y = int(H * 0.12f); y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float u = float(x), v = float(y);
                    if (pattern == "veins") {
                        // A vein shows where the sine is close to zero, which along a row happens
                        // about every 63 pixels (pi / 0.05). The inner sine bends the lines as v
                        // grows.
                        const float vein = std::abs(std::sin(u * 0.05f + std::sin(v * 0.04f) * 2.5f + v * 0.02f));
                        if (vein < 0.05f) c.Blend(x, y, Darker(body, 0.18f), 0.7f);
                    } else {
                        // Takes any style name that Pattern knows, with joints in a lighter tone
                        // of the body; an unknown name leaves the plain body colour, still
                        // darkened towards the floor.
                        const Color col = Pattern(pattern, u, v, body, Lighter(body, 0.45f), W * 0.12f);
                        c.Blend(x, y, Darker(col, 0.12f * v / H), 1);
                    }
                }
        }
        // Mantel and opening follow the surround, since the pattern runs across the full width and
        // would otherwise cover them.
        ShadedBox(c, -2, 0, W + 4, H * 0.12f, trim, 4);
        Box(c, W * 0.2f, H * 0.35f, W * 0.6f, H * 0.65f, Color::RGBA8(40, 25, 20), 10);
        // The fire: three tongues of flame over the logs.
        for (int k = 0; k < 3; ++k) {
            const float cx = W * (0.38f + 0.12f * float(k)), r = W * (0.08f + 0.02f * float(k % 2));
            c.FillShape([=](float x, float y) { return Length((x - cx) / r, (y - H * 0.8f) / (r * 2.2f)) * r - r; },
                        Color::RGBA8(240, 130, 40));
            c.FillShape([=](float x, float y) { return Length((x - cx) / (r * 0.55f), (y - H * 0.84f) / (r * 1.3f)) * r - r * 0.55f; },
                        accent);
        }
        Box(c, W * 0.28f, H * 0.9f, W * 0.44f, H * 0.06f, Color::RGBA8(110, 70, 40), 4);
    } else if (style == "fence" && d.params.count("woven")) {
        for (int i = 0; i < 6; ++i) Box(c, W * (0.02f + 0.19f * float(i)), H * 0.08f, W * 0.025f, H * 0.92f, trim, 3);
        for (int r = 0; r < 9; ++r) {
            const float y = H * (0.12f + 0.095f * float(r));
            c.FillShape([=](float x, float py) {
                // Half a wave spans the 0.19 W between two stakes, and r adds half a turn, so
                // neighbouring strands bend in opposite directions as in wickerwork.
                return std::abs(py - y - std::sin(x / (W * 0.19f) * 3.14159f + float(r) * 3.14159f) * H * 0.02f) - H * 0.04f;
            }, r % 2 ? body : Darker(body, 0.12f));
        }
    } else if (style == "fence" && d.params.count("iron")) {
        const int posts = int(d.FloatParam("posts", 16));
        for (int i = 0; i < posts; ++i) {
            const float x = W * (float(i) + 0.5f) / float(posts);
            Box(c, x - 2, H * 0.16f, 4, H * 0.84f, body, 1);
            c.FillShape([=](float px, float py) { return std::max(std::abs(px - x) * 2.2f + py - H * 0.2f, H * 0.06f - py); }, accent);
        }
        Box(c, 0, H * 0.26f, W, H * 0.05f, body, 2);
        Box(c, 0, H * 0.86f, W, H * 0.05f, body, 2);
        for (float x : {0.0f, W - W * 0.05f}) Box(c, x, H * 0.08f, W * 0.05f, H * 0.92f, body, 2);
    } else if (style == "fence") {
        const int posts = int(d.FloatParam("posts", 7));
        for (int i = 0; i < posts; ++i) {
            // A picket fills 60 percent of its share and leaves the rest as a gap: with W = 200
            // and seven posts, 17.1 of 28.6 pixels.
            const float x = W * float(i) / float(posts), pw = W / float(posts) * 0.6f;
            c.FillShape([=](float px, float py) {
                const float rect = RoundedRectDistance(px, py, x + pw / 2, H * 0.58f, pw / 2, H * 0.42f, 2);
                const float tip = Length(px - x - pw / 2, py - H * 0.18f) - pw / 2;
                // The smaller of two distances joins the shapes, here a board and a disc that
                // gives it a rounded head. The larger of two, as used for the hill in the frame,
                // keeps just their overlap.
                return std::min(rect, tip);
            }, body, [](Color col, float y01) { return Darker(col, 0.15f * y01); });
        }
        Box(c, 0, H * 0.35f, W, H * 0.07f, trim, 2);
        Box(c, 0, H * 0.75f, W, H * 0.07f, trim, 2);
    } else if (style == "steps") {
        const int steps = int(d.FloatParam("steps", 3));
        for (int i = 0; i < steps; ++i) {
            // Step 0 is at the top and full width, and each one below is narrower by 8 percent on
            // both sides: 200, 168 and 136 pixels for three steps at W = 200. The 2 extra pixels
            // of height close the seam to the next step.
            const float inset = W * 0.08f * float(i);
            ShadedBox(c, inset, H * float(i) / float(steps), W - 2 * inset, H / float(steps) + 2, Lighter(body, 0.08f * float(i)), 3);
            Box(c, inset, H * float(i) / float(steps), W - 2 * inset, 4, trim);
        }
    } else if (style == "frame") {
        ShadedBox(c, 0, 0, W, H, body, 4);
        const Color sky = d.ColorParam("sky").value_or(Color::RGBA8(170, 210, 240));
        Box(c, W * 0.1f, H * 0.1f, W * 0.8f, H * 0.8f, sky);
        c.FillShape([=](float x, float y) {
            // The hill is an ellipse that reaches past the left and lower edge of the picture, so
            // it is cut with the inner rectangle to keep it off the frame.
            return std::max(Length((x - W * 0.35f) / (W * 0.5f), (y - H * 0.95f) / (H * 0.4f)) * H * 0.3f - H * 0.3f,
                            RoundedRectDistance(x, y, W / 2, H / 2, W * 0.4f, H * 0.4f, 0));
        }, trim);
        Disc(c, W * 0.68f, H * 0.32f, W * 0.09f, accent);
    } else if (style == "clock") {
        Disc(c, W / 2, H / 2, W * 0.48f, trim);
        Disc(c, W / 2, H / 2, W * 0.4f, body);
        for (int k = 0; k < 12; ++k) {
            // Marks are 30 degrees apart, starting at three o'clock. Both axes use W for the
            // radius, so the dial stays a circle when the height differs.
            const float a = float(k) * 3.14159f / 6;
            Disc(c, W / 2 + std::cos(a) * W * 0.33f, H / 2 + std::sin(a) * W * 0.33f, W * 0.025f, trim);
        }
        // The hands are fixed: the long one points up and the next one to the right, which reads
        // three o'clock on a square canvas.
        Box(c, W / 2 - 3, H * 0.22f, 6, H * 0.3f, Darker(trim, 0.3f), 3);
        Box(c, W / 2 - 3, H / 2 - 3, W * 0.22f, 6, Darker(trim, 0.3f), 3);
        Disc(c, W / 2, H / 2, W * 0.04f, accent);
    } else if (style == "chandelier") {
        Box(c, W / 2 - 2, 0, 4, H * 0.35f, trim);
        c.FillShape([=](float x, float y) { return Length((x - W / 2) / (W * 0.45f), (y - H * 0.62f) / (H * 0.12f)) * 10 - 10; }, body);
        for (int k = 0; k < 5; ++k) {
            const float x = W * (0.12f + 0.19f * float(k));
            // The candles end at 0.6 H, just inside the ellipse even for the two outer ones, and
            // are painted over it so that they seem to stand on it.
            Box(c, x - 4, H * 0.38f, 8, H * 0.22f, Color::RGBA8(250, 245, 230), 2);
            Disc(c, x, H * 0.34f, W * 0.03f, accent);
        }
        Disc(c, W / 2, H * 0.8f, W * 0.06f, trim);
    } else if (style == "cushion") {
        // A pouf is round and soft, a storage ottoman a box with a lid, a
        // tufted one buttoned.
        const std::string shape = d.params.count("shape") ? d.params.at("shape") : "tufted";
        // For a pouf the radius equals the half height used below, which rounds the ends
        // completely. A shape that is neither "pouf" nor "box" is treated as tufted, here and in
        // the details that follow.
        const float radius = shape == "pouf" ? H * 0.45f : shape == "box" ? H * 0.08f : H * 0.3f;
        if (shape == "box")
            for (float x : {W * 0.06f, W * 0.86f}) Box(c, x, H * 0.85f, W * 0.08f, H * 0.15f, trim, 2);
        c.FillShape([=](float x, float y) { return RoundedRectDistance(x, y, W / 2, H * 0.5f, W / 2, H * (shape == "box" ? 0.38f : 0.45f), radius); }, body,
                    [](Color col, float y01) { return y01 < 0.4f ? Lighter(col, 0.2f) : Darker(col, 0.25f * (y01 - 0.4f)); });
        if (shape == "box") {
            ShadedBox(c, 0, H * 0.1f, W, H * 0.2f, Lighter(body, 0.1f), H * 0.06f);
            Box(c, W * 0.4f, H * 0.5f, W * 0.2f, H * 0.06f, trim, 3);
        } else if (shape == "pouf") {
            for (int k = 0; k < 7; ++k) Line(c, W * (0.2f + 0.1f * float(k)), H * 0.12f, W * (0.12f + 0.127f * float(k)), H * 0.9f, 1.5f, Darker(body, 0.15f));
        } else {
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < 4 - r; ++k) Disc(c, W * (0.25f + 0.167f * float(k) + 0.083f * float(r)), H * (0.35f + 0.22f * float(r)), std::max(3.0f, W * 0.02f), trim);
        }
    } else {
        ShadedBox(c, 0, 0, W, H, body, 6);
    }
    return {c.ToSurface(), {}};
}

// Paints a fixed scene of a house front with porch, back to front: sky and grass, wall, roof edge
// and deck, door and steps, window, then plants. The definition can change size and five colours;
// the other colours are constants.
PaintedSprite PaintPorch(const SpriteDef& d) {
    const int w = d.width ? d.width : 320, h = d.height ? d.height : 180;
    const float W = float(w), H = float(h);
    const Color sky = d.ColorParam("sky").value_or(Color::RGBA8(150, 205, 240));
    const Color grass = d.ColorParam("grass").value_or(Color::RGBA8(140, 194, 112));
    const Color wall = d.ColorParam("wall").value_or(Color::RGBA8(196, 106, 78));
    const Color door = d.ColorParam("door").value_or(Color::RGBA8(184, 64, 46));
    const Color trim = d.ColorParam("trim").value_or(Color::RGBA8(244, 241, 234));
    PixelCanvas c(w, h);
    const float horizon = H * 0.66f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.Blend(x, y, float(y) < horizon ? Lighter(sky, 0.4f * (1 - float(y) / horizon)) : Darker(grass, 0.15f * (float(y) - horizon) / (H - horizon)), 1);
    // The wall in bricks, the deck it stands on and the roof's edge above.
    const float left = W * 0.1f, right = W * 0.78f, top = H * 0.1f, deck = H * 0.74f;
    for (int y = int(top); y < int(deck); ++y)
        for (int x = int(left); x < int(right); ++x) c.Blend(x, y, Pattern("brick", float(x), float(y), wall, Lighter(wall, 0.6f), W * 0.07f), 1);
    Box(c, left - W * 0.03f, top - H * 0.06f, right - left + W * 0.06f, H * 0.07f, Darker(wall, 0.45f), 2);
    Box(c, left - W * 0.02f, deck - 2, right - left + W * 0.04f, H * 0.06f, Color::RGBA8(200, 150, 94), 2);
    const float doorX = W * 0.3f, doorW = W * 0.14f, doorTop = H * 0.3f;
    // The trim goes first, 4 pixels larger at the left, right and top, and the door is laid over
    // it. Both end at deck - 2, so no trim shows under the door.
    Box(c, doorX - 4, doorTop - 4, doorW + 8, deck - doorTop + 2, trim, 3);
    ShadedBox(c, doorX, doorTop, doorW, deck - doorTop - 2, door, 2);
    Disc(c, doorX + doorW * 0.8f, (doorTop + deck) / 2, std::max(1.5f, W * 0.008f), Color::RGBA8(240, 192, 80));
    // Each step is 0.055 H high but only 0.05 H below the one before, so they overlap without a
    // gap. The lower ones get narrower and darker, with 0, 30 and 60 percent of the second brown.
    for (int k = 0; k < 3; ++k) {
        const float inset = W * 0.012f * float(k);
        ShadedBox(c, doorX - W * 0.05f + inset, deck + H * 0.05f + float(k) * H * 0.05f, doorW + W * 0.1f - 2 * inset, H * 0.055f,
                  Color::Lerp(Color::RGBA8(200, 150, 94), Color::RGBA8(150, 100, 60), float(k) * 0.3f), 2);
    }
    const float winX = W * 0.54f, winY = H * 0.28f, winW = W * 0.16f, winH = H * 0.22f;
    Box(c, winX - 4, winY - 4, winW + 8, winH + 8, trim, 3);
    // The light in the window is strongest at the top and fades downwards. The glazing bars have
    // to come after it, or the fill would hide them.
    c.FillShape([=](float x, float y) { return RoundedRectDistance(x, y, winX + winW / 2, winY + winH / 2, winW / 2, winH / 2, 1); },
                Color::RGBA8(255, 233, 176), [](Color col, float y01) { return Lighter(col, 0.4f * (1 - y01)); });
    Box(c, winX + winW / 2 - 1.5f, winY, 3, winH, trim);
    Box(c, winX, winY + winH / 2 - 1.5f, winW, 3, trim);
    // A shrub at the corner and a flower pot by the door.
    for (int k = 0; k < 5; ++k)
        Disc(c, W * (0.84f + 0.025f * float(k % 3)), horizon - H * (0.02f + 0.04f * float(k)), W * (0.06f - 0.006f * float(k)),
             Color::Lerp(Color::RGBA8(60, 120, 55), Color::RGBA8(100, 160, 80), float(k) / 4));
    Box(c, W * 0.18f, deck - H * 0.1f, W * 0.05f, H * 0.1f, Color::RGBA8(200, 110, 70), 2);
    // The bloom is centred over the pot and painted after it; at the default size its radius of
    // 9.6 pixels reaches about 4 pixels below the rim, which ties the two together.
    Disc(c, W * 0.205f, deck - H * 0.13f, W * 0.03f, Color::RGBA8(230, 90, 110));
    return {c.ToSurface(), {}};
}

}  // namespace engine
