#pragma once
// The three hint tools, a plain object held by Core. Seam: filled in by the
// economy work; start-up only creates it.
#include "flow/start/SeamJournal.h"

class AmuletsManager {
public:
    AmuletsManager() { SeamJournal::Record("AmuletsManager"); }
};
