#pragma once
// A world sprite: drawn at its transform, sorted by layer, order and z.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
public:
    static constexpr const char* kTypeName = "SpriteRenderer";

    Sprite sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};  // world units, for sliced drawing
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Pivot inside the sprite, 0..1 from the bottom-left.
    Vector2 pivot{0.5f, 0.5f};

    SortKey GetSortKey() const;
    // Size in world units before the transform's scale.
    Vector2 LocalSize() const;
    // The world-space box around the sprite (axis aligned).
    Rect Bounds() const;
};

// Shader-like effects on one sprite renderer (or a UI image on the same
// object): colour overlay, clipping, circle fade, grayscale and shimmer.
class SpriteEffect : public ComponentOf<SpriteEffect> {
public:
    static constexpr const char* kTypeName = "SpriteEffect";
    // Mixed over the sprite's colours by overlayColor.a.
    Color overlayColor = Color::Clear();
    // Visible part of the sprite, 0..1 from the bottom-left.
    Rect clip{0, 0, 1, 1};
    // Circle fade: 1 shows all, 0 nothing; the visible disc shrinks to the centre.
    float circleFade = 1;
    float grayscale = 0;  // 0..1
    // Shimmer: a light band sweeping across; position 0..1, strength 0 = off.
    float shimmerPosition = 0;
    float shimmerStrength = 0;
    float shimmerWidth = 0.2f;
    // Sweeps the shimmer by itself at this speed (sweeps per second).
    float shimmerSpeed = 0;

    void Update() override;
};

// Sprites whose maskInteraction is set are shown only inside (or outside) the
// box of a sprite mask whose range of sorting orders holds them.
class SpriteMask : public ComponentOf<SpriteMask> {
public:
    static constexpr const char* kTypeName = "SpriteMask";
    Sprite sprite;
    std::string sortingLayerName = "Default";
    int backSortingOrder = -32768;
    int frontSortingOrder = 32767;
    Rect Bounds() const;
    bool Affects(const SpriteRenderer& renderer) const;
};

}  // namespace engine
