/*
 * Collects shapes in a float pixel buffer and packs it into an SDL surface at the end. FillShape
 * measures the distance at each pixel's centre, turns it into coverage and hands the colour to
 * Blend, which lays it over what is already there, so later shapes cover earlier ones.
 */
#include "engine/art/PixelCanvas.h"

#include <SDL.h>

#include <cmath>

namespace engine {

PixelCanvas::PixelCanvas(int width, int height) : w(width), h(height), px(std::size_t(width * height), Color::Clear()) {}

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    float a = Mathf::Clamp01(c.a * coverage);
    if (a <= 0) return;
    Color& d = px[std::size_t(y * w + x)];
    // Source-over for straight alpha: colours are weighted by alpha, then divided by the resulting
    // alpha. Red at half coverage over a clear pixel stays full red with alpha 0.5 instead of
    // darkening.
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void PixelCanvas::FillShape(const std::function<float(float, float)>& distance, Color color,
                            const std::function<Color(Color, float)>& shade) {
    for (int y = 0; y < h; ++y) {
        float fy = float(y) + 0.5f;
        for (int x = 0; x < w; ++x) {
            float d = distance(float(x) + 0.5f, fy);
            // A centre half a pixel inside the outline gets full coverage, one on it 0.5, and one
            // half a pixel outside none.
            float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            Blend(x, y, shade ? shade(color, fy / float(h)) : color, coverage);
        }
    }
}

SDL_Surface* PixelCanvas::ToSurface() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    auto b = [](float v) { return Uint32(std::lround(Mathf::Clamp01(v) * 255)); };
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const Color& c = px[std::size_t(y * w + x)];
            row[x] = (b(c.a) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float RoundedRectDistance(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    // A radius beyond either half size would turn the inner box inside out, so it is capped there.
    radius = std::min({radius, hw, hh});
    float qx = std::fabs(x - cx) - (hw - radius);
    float qy = std::fabs(y - cy) - (hh - radius);
    float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

}  // namespace engine
