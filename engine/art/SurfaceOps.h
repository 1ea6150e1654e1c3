#pragma once
// Pixel operations on ARGB8888 surfaces used when sprites are made: smooth
// down-scaling (the colour-emoji font renders at one fixed size), tint,
// silhouette and grayscale.
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// A new ARGB8888 copy of any surface.
SDL_Surface* ConvertToArgb(SDL_Surface* source);
// A new surface of w x h with the source area-averaged (or bilinear when
// enlarging) into it, alpha-correct.
SDL_Surface* ScaleSurface(SDL_Surface* source, int w, int h);
// The source drawn into a w x h box, flipped, then turned `degrees`
// clockwise (y down) about `pivot` (from the box's top-left), sampled
// bilinearly. The result is as large as TurnedBounds and lies where it says.
SDL_Surface* TurnSurface(SDL_Surface* source, int w, int h, float degrees, Vector2 pivot, bool flipX, bool flipY);
// The whole pixels a turned w x h box covers, from the box's top-left.
Rect TurnedBounds(int w, int h, float degrees, Vector2 pivot);
// A new surface of w x h with the source scaled to fit, centred.
SDL_Surface* FitSurface(SDL_Surface* source, int w, int h);
// In place: `source` laid over `target` with its top-left at (x, y),
// clipped to the target.
void DrawOver(SDL_Surface* target, SDL_Surface* source, int x, int y);
// In place.
void TintSurface(SDL_Surface* surface, Color tint);
void SilhouetteSurface(SDL_Surface* surface, Color color);
void GrayscaleSurface(SDL_Surface* surface, float amount = 1);
// Reads one pixel (tests, hit tests against alpha).
Color PixelAt(SDL_Surface* surface, int x, int y);

}  // namespace engine
