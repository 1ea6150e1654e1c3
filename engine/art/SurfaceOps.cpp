/*
 * Scales, turns, composites and recolours SDL surfaces on the CPU. Resampling and compositing
 * unpack pixels with Read into premultiplied floats and pack them again with Write, while the
 * colour effects run through ForEachPixel on straight-alpha colours in place. These helpers treat
 * pixels as 32-bit ARGB words, so a surface in another format has to go through ConvertToArgb
 * first. Surfaces returned by the functions belong to the caller.
 */
#include "engine/art/SurfaceOps.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Premultiplied, so that averages weigh colour by alpha. Opaque red and a clear pixel average to
// red 0.5 with alpha 0.5, which Write divides back to full red; straight values would mix in the
// clear pixel's meaningless colour.
struct Px {
    float r, g, b, a;  // premultiplied
};

std::vector<Px> Read(SDL_Surface* s) {
    std::vector<Px> out(std::size_t(s->w * s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, which counts bytes and may be larger than four times the width.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            float a = float((p >> 24) & 255) / 255.0f;
            out[std::size_t(y * s->w + x)] = {float((p >> 16) & 255) / 255.0f * a, float((p >> 8) & 255) / 255.0f * a,
                                              float(p & 255) / 255.0f * a, a};
        }
    }
    SDL_UnlockSurface(s);
    return out;
}

void Write(SDL_Surface* s, const std::vector<Px>& px) {
    SDL_LockSurface(s);
    auto b = [](float v) { return Uint32(std::lround(Mathf::Clamp01(v) * 255)); };
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Px& p = px[std::size_t(y * s->w + x)];
            // Undoes the premultiplication. A clear pixel has no colour to recover, so it becomes
            // zero rather than dividing by zero.
            float inv = p.a > 0 ? 1.0f / p.a : 0;
            row[x] = (b(p.a) << 24) | (b(p.r * inv) << 16) | (b(p.g * inv) << 8) | b(p.b * inv);
        }
    }
    SDL_UnlockSurface(s);
}

// Replaces each pixel by f of its straight-alpha colour. Results are clamped to 0..1 before
// packing, so f may overshoot without spilling into the neighbouring channel.
template <class F>
void ForEachPixel(SDL_Surface* s, F f) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];
            Color c{float((p >> 16) & 255) / 255.0f, float((p >> 8) & 255) / 255.0f, float(p & 255) / 255.0f,
                    float((p >> 24) & 255) / 255.0f};
            c = f(c);
            auto b = [](float v) { return Uint32(std::lround(Mathf::Clamp01(v) * 255)); };
            row[x] = (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
        }
    }
    SDL_UnlockSurface(s);
}
}  // namespace

// Makes a new surface even if the source is already ARGB8888, so the caller has one to free in
// either case.
SDL_Surface* ConvertToArgb(SDL_Surface* source) {
    if (!source) return nullptr;
    return SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
}

SDL_Surface* ScaleSurface(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* src = ConvertToArgb(source);
    if (!src) return nullptr;
    std::vector<Px> in = Read(src);
    std::vector<Px> out(std::size_t(w * h));
    // Source pixels per output pixel: above 1 shrinks, below 1 enlarges.
    float sx = float(src->w) / float(w), sy = float(src->h) / float(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Px acc{0, 0, 0, 0};
            // Averages only when neither direction enlarges; otherwise the whole image is
            // interpolated. Going from 5 pixels to 2, sx is 2.5 and the boxes cover columns 0 to 1
            // and 2 to 4, so no column is skipped or counted twice.
            if (sx >= 1 && sy >= 1) {
                // Box filter over the source pixels this one covers.
                int x0 = int(float(x) * sx), x1 = std::max(x0 + 1, int(float(x + 1) * sx));
                int y0 = int(float(y) * sy), y1 = std::max(y0 + 1, int(float(y + 1) * sy));
                x1 = std::min(x1, src->w);
                y1 = std::min(y1, src->h);
                float n = 0;
                for (int yy = y0; yy < y1; ++yy)
                    for (int xx = x0; xx < x1; ++xx) {
                        const Px& p = in[std::size_t(yy * src->w + xx)];
                        acc = {acc.r + p.r, acc.g + p.g, acc.b + p.b, acc.a + p.a};
                        n += 1;
                    }
                if (n > 0) acc = {acc.r / n, acc.g / n, acc.b / n, acc.a / n};
            } else {
                // Maps pixel centre to pixel centre. Enlarging 2 pixels to 4, sx is 0.5: output 1
                // reads at 1.5 * 0.5 - 0.5 = 0.25, and output 0 at -0.25, which is clamped to the
                // edge.
                float fx = std::clamp((float(x) + 0.5f) * sx - 0.5f, 0.0f, float(src->w - 1));
                float fy = std::clamp((float(y) + 0.5f) * sy - 0.5f, 0.0f, float(src->h - 1));
                int ix = int(fx), iy = int(fy);
                // The last column and row serve as their own neighbours, which keeps the reads
                // inside the image.
                int jx = std::min(ix + 1, src->w - 1), jy = std::min(iy + 1, src->h - 1);
                float tx = fx - float(ix), ty = fy - float(iy);
                auto at = [&](int px, int py) { return in[std::size_t(py * src->w + px)]; };
                auto lerp = [](Px a, Px b, float t) {
                    return Px{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
                };
                acc = lerp(lerp(at(ix, iy), at(jx, iy), tx), lerp(at(ix, jy), at(jx, jy), tx), ty);
            }
            out[std::size_t(y * w + x)] = acc;
        }
    }
    SDL_FreeSurface(src);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) Write(dst, out);
    return dst;
}

// Turns the four corners about the pivot and returns the whole-pixel box around them, in the
// unturned box's coordinates, so its origin may be negative. With y pointing down, positive
// degrees turn clockwise. A 40 by 20 box turned by 90 about (0, 0) spans x from -20 to 0 and y
// from 0 to 40; float rounding can add a pixel.
Rect TurnedBounds(int w, int h, float degrees, Vector2 pivot) {
    float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vector2 p : {Vector2{0, 0}, Vector2{float(w), 0}, Vector2{0, float(h)}, Vector2{float(w), float(h)}}) {
        float dx = p.x - pivot.x, dy = p.y - pivot.y;
        float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Rounds outward so that partly covered edge pixels stay inside, and keeps each side at 1 or
    // more.
    float ox = std::floor(minX), oy = std::floor(minY);
    return {ox, oy, std::max(1.0f, std::ceil(maxX) - ox), std::max(1.0f, std::ceil(maxY) - oy)};
}

// Scales to w by h first and then turns, so the pivot is in scaled pixels. The result has the size
// of TurnedBounds for the same arguments, and the caller must draw it at that box's origin for the
// pivot to stay in place.
SDL_Surface* TurnSurface(SDL_Surface* source, int w, int h, float degrees, Vector2 pivot, bool flipX, bool flipY) {
    SDL_Surface* scaled = ScaleSurface(source, w, h);
    if (!scaled) return nullptr;
    std::vector<Px> in = Read(scaled);
    SDL_FreeSurface(scaled);
    float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    Rect box = TurnedBounds(w, h, degrees, pivot);
    int ox = int(box.x), oy = int(box.y), ow = int(box.width), oh = int(box.height);
    std::vector<Px> out(std::size_t(ow * oh), Px{0, 0, 0, 0});
    // Outside the image everything is clear, which lets the turned edges fade out softly. Flips
    // happen in this lookup, so they mirror the picture within its box and leave pivot and
    // direction alone.
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return Px{0, 0, 0, 0};
        return in[std::size_t((flipY ? h - 1 - y : y) * w + (flipX ? w - 1 - x : x))];
    };
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // Back from the turned pixel centre into the box.
            float dx = float(ox + x) + 0.5f - pivot.x, dy = float(oy + y) + 0.5f - pivot.y;
            // The inverse of the turn in TurnedBounds, with the signs of the sine swapped. Walking
            // over output pixels and looking back gives each one a value, where pushing source
            // pixels forward would leave holes.
            float fx = pivot.x + dx * c + dy * s - 0.5f, fy = pivot.y - dx * s + dy * c - 0.5f;
            // From here on all four neighbours are outside. Positions between -1 and 0 still touch
            // the first column or row and give part of the soft edge.
            if (fx <= -1 || fy <= -1 || fx >= float(w) || fy >= float(h)) continue;
            // Rounds down rather than toward zero: -0.3 must become -1 with a weight of 0.7, not 0
            // with a negative weight.
            int ix = int(std::floor(fx)), iy = int(std::floor(fy));
            float tx = fx - float(ix), ty = fy - float(iy);
            Px p00 = at(ix, iy), p10 = at(ix + 1, iy), p01 = at(ix, iy + 1), p11 = at(ix + 1, iy + 1);
            auto mix = [&](float v00, float v10, float v01, float v11) {
                return (v00 * (1 - tx) + v10 * tx) * (1 - ty) + (v01 * (1 - tx) + v11 * tx) * ty;
            };
            out[std::size_t(y * ow + x)] = {mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                                            mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a)};
        }
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst) Write(dst, out);
    return dst;
}

// Keeps the proportions and centres the result in a clear w by h box. A 200 by 100 source in a 64
// by 64 box gets scale 0.32, becomes 64 by 32 and sits 16 pixels from the top.
SDL_Surface* FitSurface(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0) return nullptr;
    float scale = std::min(float(w) / float(source->w), float(h) / float(source->h));
    // A very thin source could round to 0 pixels, which ScaleSurface refuses.
    int sw = std::max(1, int(std::lround(float(source->w) * scale)));
    int sh = std::max(1, int(std::lround(float(source->h) * scale)));
    SDL_Surface* scaled = ScaleSurface(source, sw, sh);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // If only the scaling failed, the caller still gets the empty box.
    if (!scaled || !dst) {
        if (scaled) SDL_FreeSurface(scaled);
        return dst;
    }
    SDL_FillRect(dst, nullptr, 0);
    // Copies colour and alpha as they are; blending onto the clear box would darken the soft
    // edges.
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_NONE);
    SDL_Rect at{(w - sw) / 2, (h - sh) / 2, sw, sh};
    SDL_BlitSurface(scaled, nullptr, dst, &at);
    SDL_FreeSurface(scaled);
    return dst;
}

// Pixels that fall off the target are skipped, so x and y may be negative. A target in a format
// other than ARGB8888 is left unchanged, while the source is converted as needed.
void DrawOver(SDL_Surface* target, SDL_Surface* source, int x, int y) {
    if (!target || !source || target->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    SDL_Surface* src = ConvertToArgb(source);
    if (!src) return;
    std::vector<Px> below = Read(target);
    const std::vector<Px> above = Read(src);
    // Premultiplied "over": straight-alpha blits darken edges over clear pixels.
    for (int sy = 0; sy < src->h; ++sy)
        for (int sx = 0; sx < src->w; ++sx) {
            const int tx = x + sx, ty = y + sy;
            if (tx < 0 || ty < 0 || tx >= target->w || ty >= target->h) continue;
            const Px& a = above[std::size_t(sy * src->w + sx)];
            Px& b = below[std::size_t(ty * target->w + tx)];
            // The share of the lower pixel that shows through: a source alpha of 0.25 keeps 0.75
            // of it.
            const float keep = 1 - a.a;
            b = {a.r + b.r * keep, a.g + b.g * keep, a.b + b.b * keep, a.a + b.a * keep};
        }
    Write(target, below);
    SDL_FreeSurface(src);
}

void TintSurface(SDL_Surface* s, Color tint) {
    if (s) ForEachPixel(s, [&](Color c) { return c * tint; });
}

void SilhouetteSurface(SDL_Surface* s, Color color) {
    // Only the pixel's alpha survives, scaled by the colour's own, so #00000080 turns a sprite
    // into a half-transparent black shape with its soft edges intact.
    if (s) ForEachPixel(s, [&](Color c) { return Color(color.r, color.g, color.b, c.a * color.a); });
}

void GrayscaleSurface(SDL_Surface* s, float amount) {
    if (!s) return;
    ForEachPixel(s, [&](Color c) {
        // The weights add up to 1, so white stays white and greys keep their value. Alpha is
        // carried over unchanged.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Color::Lerp(c, Color(l, l, l, c.a), amount);
    });
}

Color PixelAt(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
    // Any other format is converted as a whole for this one pixel, which is costly in a loop;
    // convert the surface beforehand to read many.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : ConvertToArgb(s);
    SDL_LockSurface(argb);
    Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch)[x];
    SDL_UnlockSurface(argb);
    // Only the temporary copy is freed, not the caller's surface.
    if (argb != s) SDL_FreeSurface(argb);
    return {float((p >> 16) & 255) / 255.0f, float((p >> 8) & 255) / 255.0f, float(p & 255) / 255.0f,
            float((p >> 24) & 255) / 255.0f};
}

}  // namespace engine
