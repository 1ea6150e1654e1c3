#pragma once
// The arithmetic of fitting the 1024 x 600 frame to a screen of any shape:
// which side the canvas scaler matches, where the two covers go and how far
// they reach into the bands beside (or above and below) the frame, and how
// much the world camera opens up on taller screens. Plain functions, so the
// table of screen shapes is checked without a window.
#include <optional>

#include "engine/core/Math.h"

struct ScreenSize {
    float width = 1024;
    float height = 600;
};

namespace ScreenFit {

// 1024 / 600, compared in single precision.
inline constexpr float kDesignAspect = 1024.0f / 600.0f;
inline constexpr float kDesignHeightToWidth = 600.0f / 1024.0f;  // 0.5859375

// The canvas scaler's match value: 1 (match the height) on screens wider
// than the frame, 0 (match the width) otherwise; invert swaps them.
float CanvasMatchValue(ScreenSize screen, bool invert);

struct CoverPlacement {
    engine::Vector3 localScale;
    engine::Vector3 localPosition;  // canvas units
    float localRotation = 0;        // degrees about z
};

struct SideCoverLayout {
    bool wide = false;  // bands left and right; otherwise above and below
    float bandScale = 0;
    CoverPlacement first, second;
};

// The covers hang from the middle of their top edge; the second one is
// mirrored by its negative y scale into the opposite band.
SideCoverLayout LayoutSideCovers(ScreenSize screen, float coverImageWidth);

// The orthographic size of the world camera for the screen, or nothing when
// the screen is wider than the frame (the template's size stays).
std::optional<float> OrthographicSizeFor(ScreenSize screen);

}  // namespace ScreenFit
