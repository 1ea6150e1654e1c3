#pragma once
// Fitting the 1024 x 600 design frame into a window of any size: the whole
// frame stays visible, scaled uniformly and centred, with bars on the sides
// of a wider window or above and below a taller one.
#include "engine/core/Math.h"

namespace engine {

struct FrameFit {
    int x = 0, y = 0, width = 0, height = 0;  // the frame's place in the window, pixels
    float scale = 1;
    // Window pixels to design-frame pixels (origin top-left); points in the
    // bars fall outside 0..1024 / 0..600.
    Vector2 WindowToDesign(Vector2 window) const;
    Vector2 DesignToWindow(Vector2 design) const;
};

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 600;

FrameFit FitDesignFrame(int windowWidth, int windowHeight, int designWidth = kDesignWidth,
                        int designHeight = kDesignHeight);

}  // namespace engine
