#pragma once
// The hidden-object play settings, a plain object held by Core. Seam: filled
// in by the hidden-object work; start-up only creates it.
#include "flow/start/SeamJournal.h"

class HOGameplayManager {
public:
    HOGameplayManager() { SeamJournal::Record("HOGameplayManager"); }
};
