#pragma once
// Where a sliding panel starts and stops. P is the panel's design position,
// u the unit vector of the edge it hides towards and d the distance.
#include "engine/core/Math.h"

enum class PanelDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

// (0, 1), (0, -1), (-1, 0), (1, 0); (0, 0) for a value outside the four.
engine::Vector2 PanelDirectionVector(PanelDirection direction);

struct PanelSlideStops {
    engine::Vector2 inFrom;  // a slide in first jumps here (P + u d)
    engine::Vector2 inTo;    // P, or P - u d for a panel that starts inside
    engine::Vector2 outTo;   // P + u d, or P for a panel that starts inside
};

PanelSlideStops SlideStops(engine::Vector2 designPosition, engine::Vector2 direction, float distance,
                           bool startInside);
