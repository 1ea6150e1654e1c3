#pragma once
// The developer cheats of a round (development builds with the cheat switch
// on): the keys and the two hidden buttons that share one tap counter.
#include <optional>
#include <string>

class HODevCheats {
public:
    // What a key press asks for: Tab ends the round, Space finds a wanted
    // object, A hands out one of each hint tool.
    static std::optional<std::string> ForKey(std::string_view key);

    // "minus" and "plus" act on every third tap of either, which starts the
    // count again; true when this tap is the one that acts.
    bool Tap();
    int cheatTouchCount = 0;
};

// Two fingers on the field: the zoom follows the change of the distance
// between them (in world units), held between 1 and the field's largest zoom.
struct HOPinch {
    static float Zoom(float currentScale, float previousDistance, float currentDistance, float maxZoom);
};
