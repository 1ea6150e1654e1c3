/*
 * Maps cheat keys to command names, counts hidden taps and turns finger distance into zoom.
 */
#include "hidden_object/rules/HODevCheats.h"

#include <algorithm>

std::optional<std::string> HODevCheats::ForKey(std::string_view key) {
    if (key == "tab") return "levelend";
    if (key == "space") return "getHOitem";
    if (key == "a") return "addamulets";
    return std::nullopt;
}

bool HODevCheats::Tap() {
    if (++cheatTouchCount < 3) return false;
    cheatTouchCount = 0;
    return true;
}

float HOPinch::Zoom(float currentScale, float previousDistance, float currentDistance, float maxZoom) {
    // Fingers closing from 3 to 2.5 lower the zoom by 0.5. maxZoom must be at least 1 for clamp.
    return std::clamp(currentScale - (previousDistance - currentDistance), 1.0f, maxZoom);
}
