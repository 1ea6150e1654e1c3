#pragma once
// What the results window of a match-three level is opened with.
#include "match_three/Match3Mode.h"

struct M3LevelCompleteData {
    Match3Mode mode = Match3Mode::Drop;
    int mat1 = 0, mat2 = 0, mat3 = 0, mat4 = 0, mat5 = 0;
    int itemsMatched = 0;     // board regenerations
    int match5 = 0;           // combines of five or more
    int stampsCollected = 0;  // the first goal's initial minus remaining count
    double moneyEarned = 0;   // before the doubling
    bool helperCalled = false;
};
