#pragma once
// A small RGBA float canvas for the procedural painters: shapes are drawn by
// signed distance, so edges come out anti-aliased at any size.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

class PixelCanvas {
public:
    PixelCanvas(int width, int height);
    int Width() const { return w; }
    int Height() const { return h; }

    // Blends `color` over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Color color, float coverage);
    // Fills where distance(x, y) < 0, with a one-pixel soft edge; `shade`
    // may vary the colour over the shape (y from 0 at the top to 1).
    void FillShape(const std::function<float(float x, float y)>& distance, Color color,
                   const std::function<Color(Color, float y01)>& shade = {});

    // An ARGB8888 surface the caller owns.
    SDL_Surface* ToSurface() const;

private:
    int w, h;
    std::vector<Color> px;  // straight (not premultiplied) alpha
};

// sqrt(x * x + y * y); std::hypot's care for overflow costs a lot per pixel.
float Length(float x, float y);

// Signed distance to a rounded rectangle given by its centre, half size and
// corner radius.
float RoundedRectDistance(float x, float y, float cx, float cy, float hw, float hh, float radius);

}  // namespace engine
