/*
 * Fits a design frame into a window and maps points both ways with the resulting scale and offset.
 */
#include "engine/sdl/Letterbox.h"

#include <cmath>

namespace engine {

FrameFit FitDesignFrame(int windowWidth, int windowHeight, int designWidth, int designHeight) {
    FrameFit fit;
    // Returns the default fit, with scale 1 and an empty frame, which avoids dividing by a zero
    // size.
    if (windowWidth <= 0 || windowHeight <= 0 || designWidth <= 0 || designHeight <= 0) return fit;
    // The smaller ratio keeps both sides inside: a 2048 x 600 window gives min(2, 1) = 1 and side
    // bars of 512.
    float scale = std::min(float(windowWidth) / float(designWidth), float(windowHeight) / float(designHeight));
    fit.scale = scale;
    fit.width = int(std::lround(float(designWidth) * scale));
    fit.height = int(std::lround(float(designHeight) * scale));
    fit.x = (windowWidth - fit.width) / 2;
    fit.y = (windowHeight - fit.height) / 2;
    return fit;
}

Vector2 FrameFit::WindowToDesign(Vector2 window) const {
    if (scale <= 0) return window;
    return {(window.x - float(x)) / scale, (window.y - float(y)) / scale};
}

Vector2 FrameFit::DesignToWindow(Vector2 design) const {
    return {design.x * scale + float(x), design.y * scale + float(y)};
}

}  // namespace engine
