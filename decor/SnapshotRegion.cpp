/*
 * Loads a picture through SDL, converts it to 24-bit RGB and copies the requested rectangle row by
 * row, giving nothing when loading or conversion fails. The sizes must not be negative, since they
 * set the buffer's length.
 */
#include "decor/SnapshotRegion.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "decor/Screenshot.h"

std::optional<SnapshotTexture> ReadRegion(const std::string& picture, float x, float y, int width, int height) {
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    SnapshotTexture texture;
    texture.width = width;
    texture.height = height;
    // Filled with zeros first, so the pixels skipped below stay black.
    texture.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    // Floor rather than truncation, so that -0.5 starts at column -1, not 0.
    const long left = std::lround(std::floor(x));
    const long top = std::lround(std::floor(y));
    const auto* pixels = static_cast<const uint8_t*>(rgb->pixels);
    for (int row = 0; row < height; ++row) {
        const long sy = top + row;
        if (sy < 0 || sy >= rgb->h) continue;
        for (int column = 0; column < width; ++column) {
            const long sx = left + column;
            if (sx < 0 || sx >= rgb->w) continue;
            // Rows are stepped by pitch because SDL may pad them beyond width * 3 bytes.
            const uint8_t* from = pixels + sy * rgb->pitch + sx * 3;
            uint8_t* to = texture.rgb.data() + (static_cast<std::size_t>(row) * width + column) * 3;
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    SDL_FreeSurface(rgb);
    return texture;
}
