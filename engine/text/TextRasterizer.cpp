/*
 * Paints placed runs into a new transparent surface, enlarged where the text exceeds its box and
 * padded for the outline. Outlines of all text runs are drawn in a first pass, fills and sprites
 * in a second. Both passes share one shift and padding, so glyphs and outlines line up.
 */
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/text/Fonts.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) {
    // Clamping comes first because a value above 1 would wrap around in Uint8. 0.5 becomes 127.5
    // and rounds to 128.
    auto b = [](float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Accepts null glyphs, so a failed render skips that run and the rest is still drawn.
void Blit(SDL_Surface* glyphs, SDL_Surface* target, int x, int y, Uint8 alpha) {
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(glyphs, alpha);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
}
}  // namespace

SDL_Surface* RasterizeText(const TextLayoutResult& layout, const TextLayoutSettings& settings,
                           const TextOutline& outline, const InlineSpriteLookup& sprites) {
    // Rounded up to whole pixels and added on each side, so a width of 1.2 pads by 2 and the
    // outline is not cut off at the edges.
    int pad = int(std::ceil(outline.width));
    int w = int(std::ceil(std::max(settings.box.x, layout.size.x))) + pad * 2;
    int h = int(std::ceil(std::max(settings.box.y, layout.size.y))) + pad * 2;
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
    // Negative offsets (text overflowing to the left or top when centred)
    // are moved back into the surface.
    float shiftX = 0, shiftY = 0;
    for (auto& run : layout.runs) {
        shiftX = std::min(shiftX, run.x);
        shiftY = std::min(shiftY, run.y);
    }
    // Separate passes keep one run's outline from covering the fill of its neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        bool outlinePass = pass == 0;
        if (outlinePass && pad == 0) continue;
        for (auto& run : layout.runs) {
            int x = int(std::lround(run.x - shiftX)) + pad;
            int y = int(std::lround(run.y - shiftY)) + pad;
            if (run.kind == TextRun::Kind::Sprite) {
                if (outlinePass || !sprites) continue;
                // The sprite surface belongs to the lookup's side and is not freed here, though
                // its blend mode is changed.
                SDL_Surface* sprite = sprites(run.text);
                if (!sprite) continue;
                SDL_Rect dst{x, y, int(std::lround(run.width)), int(std::lround(run.height))};
                SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
                SDL_BlitScaled(sprite, nullptr, target, &dst);
                continue;
            }
            TTF_Font* font = Fonts::Instance().Get(settings.face, int(std::lround(run.style.size)), run.style.bold,
                                                   run.style.italic);
            if (!font) continue;
            Color color = outlinePass ? outline.color : run.style.color;
            SDL_Color c = ToSdl(color);
            Uint8 alpha = c.a;
            // Glyphs are rendered opaque and the alpha is applied once, in Blit.
            c.a = 255;
            if (outlinePass) TTF_SetFontOutline(font, pad);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
            // The outline is a setting of the font object itself, so it is reset before the font
            // is used for fills.
            if (outlinePass) TTF_SetFontOutline(font, 0);
            // Outlined glyphs carry an extra border of pad pixels on each side, so they start that
            // much further left and up to stay centred behind the fill.
            Blit(glyphs, target, outlinePass ? x - pad : x, outlinePass ? y - pad : y, alpha);
            if (glyphs) SDL_FreeSurface(glyphs);
        }
    }
    return target;
}

}  // namespace engine
