#pragma once
// Procedural placeholder art: panels, buttons, bars, frames, hearts, stars,
// circles, gradients and room backgrounds, from a manifest entry's colours.
#include <string>
#include <vector>

#include "engine/art/SpriteManifest.h"

struct SDL_Surface;

namespace engine {

struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct PaintedSprite {
    SDL_Surface* surface = nullptr;  // owned by the caller
    SliceBorder border;              // for nine-slice drawing
    // Drawn over the emoji a manifest entry sets into the painting (bars of
    // a cage, the rim of a pot); owned by the caller, may be null.
    SDL_Surface* front = nullptr;
};

bool IsPainter(const std::string& kind);
const std::vector<std::string>& PainterNames();
// Null surface for an unknown painter.
PaintedSprite Paint(const SpriteDef& def);

}  // namespace engine
