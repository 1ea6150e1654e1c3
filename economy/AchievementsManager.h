#pragma once
// The achievement counters, a plain object held by Core. Seam: filled in by
// the economy work; start-up only creates it.
#include <vector>

#include "flow/start/SeamJournal.h"

class AchievementsManager {
public:
    AchievementsManager() : PROGRESS_TOSHOW{5, 10, 25, 50, 75, 100} { SeamJournal::Record("AchievementsManager"); }
    std::vector<int> PROGRESS_TOSHOW;
};
