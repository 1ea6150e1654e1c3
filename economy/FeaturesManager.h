#pragma once
// The feature gate, a plain object held by Core. Seam: filled in by the
// economy work; start-up only creates it.
#include "flow/start/SeamJournal.h"

class FeaturesManager {
public:
    FeaturesManager() { SeamJournal::Record("FeaturesManager"); }
};
