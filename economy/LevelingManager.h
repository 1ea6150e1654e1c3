#pragma once
// The level sequence. Seam: filled in by the economy work; start-up calls
// only LoadM3Level and the title's intro letter and new game call
// PlayNextLevel, which for now only note that they were called.
#include "flow/start/SeamJournal.h"

class LevelingManager {
public:
    static void LoadM3Level() { SeamJournal::Record("LevelingManager.LoadM3Level"); }
    static void PlayNextLevel() { SeamJournal::Record("LevelingManager.PlayNextLevel"); }
};
