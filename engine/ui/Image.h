#pragma once
// A UI image: a sprite drawn simple, nine-sliced, or filled (a progress
// bar or a radial timer), optionally keeping the sprite's aspect.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    Image() = default;
    explicit Image(Sprite s) : sprite(std::move(s)) {}

    // Size the rect to the sprite's pixels.
    void SetNativeSize();
    Vector2 PreferredSize() const override;
    // The rect actually covered (smaller than the rect with preserveAspect),
    // in the rect transform's local units.
    Rect DrawRect() const;
};

}  // namespace engine
