#pragma once
// The decor catalogue and its ownership masks, a plain object held by Core
// and made before the player record is installed. Seam: the catalogue is
// filled in by the decoration work; Init needs nothing from the record.
#include "flow/start/SeamJournal.h"

class DecorManager {
public:
    DecorManager() { SeamJournal::Record("DecorManager"); }
    void Init() { SeamJournal::Record("DecorManager.Init"); }
};
