/*
 * Pure arithmetic on the screen's shape, with no state kept between calls. Width and height must
 * be above zero, since both are used as divisors.
 */
#include "flow/screen/ScreenFit.h"

#include "core/utilities/Utilities.h"

namespace ScreenFit {

namespace {
// The comparison is strict, so a screen of exactly the frame's shape counts as not wide.
bool WiderThanFrame(ScreenSize screen) { return screen.width / screen.height > kDesignAspect; }
}  // namespace

float CanvasMatchValue(ScreenSize screen, bool invert) {
    const bool wide = WiderThanFrame(screen);
    return (wide != invert) ? 1.0f : 0.0f;
}

SideCoverLayout LayoutSideCovers(ScreenSize screen, float coverImageWidth) {
    const float w = screen.width, h = screen.height;
    SideCoverLayout layout;
    layout.wide = WiderThanFrame(screen);
    if (layout.wide) {
        // Band width over the cover's scaled width: at 2048 x 600 with a cover of 256, 512 / 512
        // gives 1.
        const float s = (w - h / 600.0f * 1024.0f) * 0.5f / (coverImageWidth * w / 1024.0f);
        const float x = (w / 2) / (w / 1024.0f);
        layout.bandScale = s;
        layout.first = {{1, s, 0}, {-x, 0, 0}, 90};
        layout.second = {{1, -s, 0}, {x, 0, 0}, 90};
    } else {
        // The same for the bands above and below: at 1024 x 1200 with a cover of 300, 300 / 600
        // gives 0.5.
        const float s = (h - w / 1024.0f * 600.0f) * 0.5f / (coverImageWidth * h / 600.0f);
        const float y = (h / 2) / (h / 600.0f);
        layout.bandScale = s;
        layout.first = {{1, s, 0}, {0, y, 0}, 0};
        layout.second = {{1, -s, 0}, {0, -y, 0}, 0};
    }
    return layout;
}

std::optional<float> OrthographicSizeFor(ScreenSize screen) {
    const float r = screen.height / screen.width;
    // The tolerance lets a screen of nearly the frame's shape through despite rounding. The frame
    // itself gives 3; 1024 x 768 gives 0.75 / 0.5859375 * 3 = 3.84.
    if (r > kDesignHeightToWidth || Utilities::Approximately(r, kDesignHeightToWidth, 0.01f))
        return r / kDesignHeightToWidth * 3.0f;
    return std::nullopt;
}

}  // namespace ScreenFit
