#pragma once
// Base of everything drawn on a canvas: a colour, whether it takes pointer
// raycasts, and the grayscale effect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    float grayscale = 0;  // 0..1

    RectTransform* rectTransform() const;
    // The preferred size for layout groups and content size fitters.
    virtual Vector2 PreferredSize() const { return {0, 0}; }
    // Whether a canvas point is on this graphic (its rect by default).
    virtual bool Raycast(Vector2 canvasPoint) const;
    // Colour with the canvas groups' alpha applied.
    Color EffectiveColor() const;

    // Selectables tween or swap these for their states without touching the
    // colour the game set.
    Color stateTint = Color::White();
};

}  // namespace engine
