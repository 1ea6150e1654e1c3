#pragma once
// What one frame draws, in order, in design-frame pixels (origin top-left,
// y down). The scene collector builds it from the loaded scenes (world
// sprites by sorting, then the canvases); a painter turns it into pixels,
// and the null painter does nothing, so the cost of the scene walk and the
// text layout can be measured apart from drawing.
#include <memory>
#include <string>
#include <vector>

#include "engine/art/Painters.h"
#include "engine/core/Math.h"

namespace engine {

struct TextDrawData;

struct DrawItem {
    enum class Kind { Sprite, Sliced, RadialFill, Text, SolidRect };
    Kind kind = Kind::Sprite;
    std::string sprite;          // sprite name (Sprite, Sliced, RadialFill)
    std::shared_ptr<const TextDrawData> text;  // Text: owned, so a list can be painted later
    Rect dst;                    // unrotated box on screen
    Vector2 pivot;               // rotation centre, relative to dst's top-left
    float rotation = 0;          // degrees, clockwise on screen
    bool flipX = false, flipY = false;
    Color color = Color::White();
    Rect uv{0, 0, 1, 1};         // part of the sprite, 0..1 from the top-left
    float sliceScale = 1;        // border pixels per sprite pixel for Sliced
    // Radial fill: amount 0..1, origin 0 bottom 1 right 2 top 3 left.
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Effects.
    float grayscale = 0;
    Color overlay = Color::Clear();
    float circleFade = 1;
    float shimmerPosition = 0, shimmerStrength = 0, shimmerWidth = 0.2f;
    // Screen clip; `clipped` false draws unclipped.
    bool clipped = false;
    Rect clip;

    // Equal items draw the same pixels (texts compare by their shared data).
    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

class IDrawPainter {
public:
    virtual ~IDrawPainter() = default;
    virtual void Paint(const DrawList& list, Color background) = 0;
};

class NullPainter final : public IDrawPainter {
public:
    void Paint(const DrawList&, Color) override {}
};

}  // namespace engine
