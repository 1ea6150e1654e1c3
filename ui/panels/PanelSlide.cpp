/*
 * Works out a panel's slide positions from its design position, direction and distance, without
 * touching any object.
 */
#include "ui/panels/PanelSlide.h"

engine::Vector2 PanelDirectionVector(PanelDirection direction) {
    switch (direction) {
        case PanelDirection::UP: return {0, 1};
        case PanelDirection::DOWN: return {0, -1};
        case PanelDirection::LEFT: return {-1, 0};
        case PanelDirection::RIGHT: return {1, 0};
    }
    return {0, 0};
}

PanelSlideStops SlideStops(engine::Vector2 p, engine::Vector2 u, float d, bool startInside) {
    // With p = (0, 50), u = (0, 1) and d = 200, hidden is (0, 250); a panel that starts inside
    // goes in to (0, -150) and out to (0, 50).
    const engine::Vector2 hidden = p + u * d;
    return {hidden, startInside ? p - u * d : p, startInside ? p : hidden};
}
