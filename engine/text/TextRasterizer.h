#pragma once
// Draws a laid-out text into a new RGBA surface the size of its box: glyphs
// in their run colours, an optional outline behind them, inline sprites from
// a lookup. No window or renderer needed.
#include <functional>
#include <string>

#include "engine/text/TextLayout.h"

struct SDL_Surface;

namespace engine {

struct TextOutline {
    float width = 0;  // pixels; 0 draws none
    Color color = Color::Black();
};

// Returns a surface for a sprite name (owned by the caller of the rasterizer,
// e.g. the sprite provider's cache), or null.
using InlineSpriteLookup = std::function<SDL_Surface*(const std::string& name)>;

// The caller owns the returned surface (SDL_FreeSurface). Null when the box
// is empty.
SDL_Surface* RasterizeText(const TextLayoutResult& layout, const TextLayoutSettings& settings,
                           const TextOutline& outline = {}, const InlineSpriteLookup& sprites = {});

}  // namespace engine
