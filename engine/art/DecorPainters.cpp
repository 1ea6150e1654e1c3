#include "engine/art/DecorPainters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/art/PixelCanvas.h"

namespace engine {

namespace {

Color Lighter(Color c, float t) { return Color::Lerp(c, Color(1, 1, 1, c.a), t); }
Color Darker(Color c, float t) { return Color::Lerp(c, Color(0, 0, 0, c.a), t); }

std::string Style(const SpriteDef& d, const char* fallback) {
    auto it = d.params.find("style");
    return it == d.params.end() ? fallback : it->second;
}

// A filled box in pixel coordinates from its left, top, width and height.
void Box(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius = 0) {
    c.FillShape([=](float px, float py) { return RoundedRectDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, radius); },
                color);
}

void ShadedBox(PixelCanvas& c, float x, float y, float w, float h, Color color, float radius = 0) {
    c.FillShape([=](float px, float py) { return RoundedRectDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, radius); },
                color, [](Color col, float y01) { return y01 < 0.5f ? Lighter(col, 0.18f * (0.5f - y01)) : Darker(col, 0.2f * (y01 - 0.5f)); });
}

void Disc(PixelCanvas& c, float cx, float cy, float r, Color color) {
    c.FillShape([=](float px, float py) { return Length(px - cx, py - cy) - r; }, color);
}

// The pattern's colour at a pixel; (u, v) in pixels.
Color Pattern(const std::string& style, float u, float v, Color a, Color b, float cell) {
    const int i = int(std::floor(u / cell)), j = int(std::floor(v / cell));
    if (style == "planks" || style == "deck") {
        const float rowH = cell * (style == "deck" ? 0.8f : 0.5f);
        const int row = int(std::floor(v / rowH));
        const float offset = (row % 3) * cell * 1.3f;
        const int plank = int(std::floor((u + offset) / (cell * 3)));
        Color col = ((plank + row) % 2 == 0) ? a : Color::Lerp(a, b, 0.35f);
        const float inRow = std::fmod(v, rowH);
        if (inRow < 1.5f) col = Darker(col, 0.35f);
        if (std::fmod(u + offset, cell * 3) < 1.5f) col = Darker(col, 0.3f);
        return col;
    }
    if (style == "tiles") {
        Color col = ((i + j) % 2 == 0) ? a : Lighter(a, 0.1f);
        if (std::fmod(u, cell) < 2 || std::fmod(v, cell) < 2) col = b;
        return col;
    }
    if (style == "checker") return ((i + j) % 2 == 0) ? a : b;
    if (style == "stripes") return (i % 2 == 0) ? a : b;
    if (style == "dots") {
        const float du = std::fmod(u, cell) - cell / 2, dv = std::fmod(v + (i % 2) * cell / 2, cell) - cell / 2;
        return Length(du, dv) < cell * 0.18f ? b : a;
    }
    if (style == "brick") {
        const float rowH = cell * 0.5f;
        const int row = int(std::floor(v / rowH));
        const float shifted = u + (row % 2) * cell / 2;
        if (std::fmod(v, rowH) < 2 || std::fmod(shifted, cell) < 2) return b;
        return ((int(std::floor(shifted / cell)) * 7 + row * 3) % 5 == 0) ? Darker(a, 0.12f) : a;
    }
    if (style == "grass") {
        const float blade = std::sin(u * 0.9f) * 0.5f + std::sin(u * 0.37f + v * 0.2f) * 0.5f;
        return blade > 0.3f ? b : a;
    }
    if (style == "stones") {
        const float du = std::fmod(u, cell) - cell / 2, dv = std::fmod(v + (i % 2) * cell / 2, cell) - cell / 2;
        return Length(du * 0.8f, dv) < cell * 0.36f ? b : a;
    }
    return a;
}

PaintedSprite Curtain(const SpriteDef& d, int w, int h, Color a, Color b) {
    PixelCanvas c(w, h);
    // The rod, then folds that gather towards a tie two thirds down.
    Box(c, 0, 0, float(w), float(h) * 0.05f, Darker(b, 0.3f), 3);
    const float tieY = float(h) * 0.62f;
    for (int y = int(float(h) * 0.04f); y < h; ++y) {
        const float t = std::abs(float(y) - tieY) / tieY;
        const float width = float(w) * (0.45f + 0.55f * std::min(1.0f, t * 1.4f));
        for (int x = 0; x < int(width); ++x) {
            const float fold = 0.5f + 0.5f * std::sin(float(x) / width * 18.0f);
            Color col = Color::Lerp(Darker(a, 0.2f), Lighter(a, 0.15f), fold);
            if (d.params.count("pattern") && (int(float(y) / 14) + int(float(x) / 14)) % 4 == 0) col = b;
            c.Blend(x, y, col, 1);
        }
    }
    Box(c, 0, tieY - 6, float(w) * 0.5f, 12, b, 5);
    return {c.ToSurface(), {}};
}

PaintedSprite Rug(int w, int h, Color a, Color b, const std::string& inner) {
    PixelCanvas c(w, h);
    const bool round = inner == "round";
    c.FillShape([=](float x, float y) {
        if (round) return Length((x - float(w) / 2) / (float(w) / 2), (y - float(h) / 2) / (float(h) / 2)) * float(h) / 2 - float(h) / 2;
        return RoundedRectDistance(x, y, float(w) / 2, float(h) / 2, float(w) / 2, float(h) / 2, float(h) * 0.12f);
    }, b);
    const float m = float(h) * 0.12f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float nx = (float(x) - float(w) / 2) / (float(w) / 2 - m), ny = (float(y) - float(h) / 2) / (float(h) / 2 - m);
            const bool inside = round ? nx * nx + ny * ny < 1 : std::abs(nx) < 1 && std::abs(ny) < 1;
            if (!inside) continue;
            const float ring = round ? std::sqrt(nx * nx + ny * ny) : std::max(std::abs(nx), std::abs(ny));
            Color col = (int(ring * 5) % 2 == 0) ? a : Color::Lerp(a, b, 0.45f);
            if (inner == "stripes") col = (int(float(x) / 18) % 2 == 0) ? a : Color::Lerp(a, b, 0.5f);
            c.Blend(x, y, col, 1);
        }
    return {c.ToSurface(), {}};
}

}  // namespace

PaintedSprite PaintSurface(const SpriteDef& d) {
    const int w = d.width ? d.width : 256, h = d.height ? d.height : 128;
    const Color a = d.ColorParam("a").value_or(Color::RGBA8(200, 160, 110));
    const Color b = d.ColorParam("b").value_or(Color::RGBA8(120, 80, 50));
    const std::string style = Style(d, "planks");
    if (style == "curtain") return Curtain(d, w, h, a, b);
    if (style == "rug") return Rug(w, h, a, b, d.params.count("inner") ? d.params.at("inner") : "rings");
    const float cell = d.FloatParam("cell", 48);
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

PaintedSprite PaintFurniture(const SpriteDef& d) {
    const int w = d.width ? d.width : 200, h = d.height ? d.height : 200;
    const float W = float(w), H = float(h);
    const Color body = d.ColorParam("body").value_or(Color::RGBA8(170, 110, 60));
    const Color trim = d.ColorParam("trim").value_or(Darker(body, 0.35f));
    const Color accent = d.ColorParam("accent").value_or(Color::RGBA8(240, 200, 90));
    const std::string style = Style(d, "table");
    PixelCanvas c(w, h);
    if (style == "table") {
        ShadedBox(c, 0, 0, W, H * 0.16f, body, 4);
        Box(c, W * 0.08f, H * 0.14f, W * 0.08f, H * 0.86f, trim, 3);
        Box(c, W * 0.84f, H * 0.14f, W * 0.08f, H * 0.86f, trim, 3);
        Box(c, W * 0.1f, H * 0.16f, W * 0.8f, H * 0.06f, Darker(body, 0.2f));
        if (d.params.count("cloth")) ShadedBox(c, W * 0.02f, 0, W * 0.96f, H * 0.34f, accent, 6);
    } else if (style == "cabinet") {
        ShadedBox(c, 0, 0, W, H * 0.94f, body, 6);
        Box(c, W * 0.05f, H * 0.88f, W * 0.12f, H * 0.12f, trim, 2);
        Box(c, W * 0.83f, H * 0.88f, W * 0.12f, H * 0.12f, trim, 2);
        const int drawers = int(d.FloatParam("drawers", 3));
        for (int i = 0; i < drawers; ++i) {
            const float y = H * (0.06f + 0.82f * float(i) / float(drawers));
            ShadedBox(c, W * 0.08f, y, W * 0.84f, H * 0.82f / float(drawers) - 8, Lighter(body, 0.12f), 4);
            Disc(c, W * 0.5f, y + H * 0.41f / float(drawers) - 4, std::max(3.0f, W * 0.03f), accent);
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
                if ((k + r) % 5 != 4) ShadedBox(c, x, top + rowH - 8 - bh, bw, bh, spines[(k * 3 + r) % 6], 2);
                x += bw + 2;
            }
            Box(c, 0, top + rowH - 8, W, 8, body);
        }
    } else if (style == "door") {
        ShadedBox(c, 0, 0, W, H, trim, 6);
        ShadedBox(c, W * 0.08f, H * 0.05f, W * 0.84f, H * 0.95f, body, 4);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k)
                Box(c, W * (0.16f + 0.38f * float(k)), H * (0.1f + 0.44f * float(i)), W * 0.3f, H * 0.38f, Darker(body, 0.12f), 4);
        if (d.params.count("glass")) Box(c, W * 0.2f, H * 0.12f, W * 0.6f, H * 0.22f, Color::RGBA8(190, 225, 240), 6);
        Disc(c, W * 0.8f, H * 0.55f, std::max(4.0f, W * 0.05f), accent);
    } else if (style == "window") {
        ShadedBox(c, 0, 0, W, H, trim, 8);
        const Color sky = d.ColorParam("sky").value_or(Color::RGBA8(150, 205, 240));
        c.FillShape([=](float x, float y) { return RoundedRectDistance(x, y, W / 2, H / 2, W / 2 - W * 0.08f, H / 2 - H * 0.08f, 4); },
                    sky, [](Color col, float y01) { return Lighter(col, 0.45f * (1 - y01)); });
        // A hill and a tree outside.
        c.FillShape([=](float x, float y) { return Length((x - W * 0.3f) / (W * 0.6f), (y - H * 1.05f) / (H * 0.35f)) * H * 0.3f - H * 0.3f; },
                    Color::RGBA8(120, 180, 100));
        Disc(c, W * 0.72f, H * 0.55f, W * 0.1f, Color::RGBA8(80, 150, 80));
        const int panes = int(d.FloatParam("panes", 2));
        for (int i = 1; i < panes; ++i) Box(c, W * float(i) / float(panes) - 4, H * 0.06f, 8, H * 0.88f, trim);
        Box(c, W * 0.06f, H / 2 - 4, W * 0.88f, 8, trim);
        Box(c, -2, H * 0.92f, W + 4, H * 0.08f, Darker(trim, 0.15f), 3);
        if (d.params.count("arch")) Box(c, W * 0.2f, H * 0.02f, W * 0.6f, H * 0.06f, accent, 6);
    } else if (style == "hearth") {
        ShadedBox(c, 0, H * 0.08f, W, H * 0.92f, body, 4);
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
    } else if (style == "fence") {
        const int posts = int(d.FloatParam("posts", 7));
        for (int i = 0; i < posts; ++i) {
            const float x = W * float(i) / float(posts), pw = W / float(posts) * 0.6f;
            c.FillShape([=](float px, float py) {
                const float rect = RoundedRectDistance(px, py, x + pw / 2, H * 0.58f, pw / 2, H * 0.42f, 2);
                const float tip = Length(px - x - pw / 2, py - H * 0.18f) - pw / 2;
                return std::min(rect, tip);
            }, body, [](Color col, float y01) { return Darker(col, 0.15f * y01); });
        }
        Box(c, 0, H * 0.35f, W, H * 0.07f, trim, 2);
        Box(c, 0, H * 0.75f, W, H * 0.07f, trim, 2);
    } else if (style == "steps") {
        const int steps = int(d.FloatParam("steps", 3));
        for (int i = 0; i < steps; ++i) {
            const float inset = W * 0.08f * float(i);
            ShadedBox(c, inset, H * float(i) / float(steps), W - 2 * inset, H / float(steps) + 2, Lighter(body, 0.08f * float(i)), 3);
            Box(c, inset, H * float(i) / float(steps), W - 2 * inset, 4, trim);
        }
    } else if (style == "frame") {
        ShadedBox(c, 0, 0, W, H, body, 4);
        const Color sky = d.ColorParam("sky").value_or(Color::RGBA8(170, 210, 240));
        Box(c, W * 0.1f, H * 0.1f, W * 0.8f, H * 0.8f, sky);
        c.FillShape([=](float x, float y) {
            return std::max(Length((x - W * 0.35f) / (W * 0.5f), (y - H * 0.95f) / (H * 0.4f)) * H * 0.3f - H * 0.3f,
                            RoundedRectDistance(x, y, W / 2, H / 2, W * 0.4f, H * 0.4f, 0));
        }, trim);
        Disc(c, W * 0.68f, H * 0.32f, W * 0.09f, accent);
    } else if (style == "clock") {
        Disc(c, W / 2, H / 2, W * 0.48f, trim);
        Disc(c, W / 2, H / 2, W * 0.4f, body);
        for (int k = 0; k < 12; ++k) {
            const float a = float(k) * 3.14159f / 6;
            Disc(c, W / 2 + std::cos(a) * W * 0.33f, H / 2 + std::sin(a) * W * 0.33f, W * 0.025f, trim);
        }
        Box(c, W / 2 - 3, H * 0.22f, 6, H * 0.3f, Darker(trim, 0.3f), 3);
        Box(c, W / 2 - 3, H / 2 - 3, W * 0.22f, 6, Darker(trim, 0.3f), 3);
        Disc(c, W / 2, H / 2, W * 0.04f, accent);
    } else if (style == "lamp") {
        // A pleated shade over a pole (tall lamps) or a round base (table lamps).
        const float shadeH = std::min(H * 0.4f, W * 0.9f);
        c.FillShape([=](float x, float y) {
            const float t = std::clamp(y / shadeH, 0.0f, 1.0f);
            const float half = W * (0.28f + 0.2f * t);
            return std::max(std::abs(x - W / 2) - half, std::max(-y, y - shadeH));
        }, body, [](Color col, float y01) { return Lighter(col, 0.25f * (1 - y01)); });
        Box(c, W / 2 - W * 0.04f, shadeH, W * 0.08f, H - shadeH - H * 0.06f, trim, 2);
        ShadedBox(c, W * 0.25f, H * 0.93f, W * 0.5f, H * 0.07f, trim, 4);
        c.FillShape([=](float x, float y) { return Length((x - W / 2) / (W * 0.45f), (y - shadeH) / (H * 0.05f)) * 10 - 10; },
                    Color(accent.r, accent.g, accent.b, 0.6f));
    } else if (style == "chandelier") {
        Box(c, W / 2 - 2, 0, 4, H * 0.35f, trim);
        c.FillShape([=](float x, float y) { return Length((x - W / 2) / (W * 0.45f), (y - H * 0.62f) / (H * 0.12f)) * 10 - 10; }, body);
        for (int k = 0; k < 5; ++k) {
            const float x = W * (0.12f + 0.19f * float(k));
            Box(c, x - 4, H * 0.38f, 8, H * 0.22f, Color::RGBA8(250, 245, 230), 2);
            Disc(c, x, H * 0.34f, W * 0.03f, accent);
        }
        Disc(c, W / 2, H * 0.8f, W * 0.06f, trim);
    } else if (style == "cushion") {
        c.FillShape([=](float x, float y) { return RoundedRectDistance(x, y, W / 2, H * 0.55f, W / 2, H * 0.45f, H * 0.3f); }, body,
                    [](Color col, float y01) { return y01 < 0.4f ? Lighter(col, 0.2f) : Darker(col, 0.25f * (y01 - 0.4f)); });
        for (int k = 0; k < 3; ++k) Disc(c, W * (0.3f + 0.2f * float(k)), H * 0.4f, std::max(3.0f, W * 0.025f), trim);
    } else {
        ShadedBox(c, 0, 0, W, H, body, 6);
    }
    return {c.ToSurface(), {}};
}

}  // namespace engine
