#pragma once
// The level sequence. Seam: filled in by the economy work; start-up calls
// only LoadM3Level, which does nothing.
#include "core/start/SeamJournal.h"

class LevelingManager {
public:
    static void LoadM3Level() { SeamJournal::Record("LevelingManager.LoadM3Level"); }
};
