#pragma once
// The variant carousel's position: wraps at both ends, ignores a step while
// the previous one still snaps.
struct DecorCarousel {
    int count = 0;
    int index = 0;
    bool snapping = false;

    // Returns whether the step was taken.
    bool Step(int direction) {
        if (snapping || count <= 0) return false;
        index = ((index + direction) % count + count) % count;
        return true;
    }
};
