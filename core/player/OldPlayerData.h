#pragma once
// The record of the previous save layout, as far as the conversion reads it.
// Its other members are ignored by the reader like any unknown member.
#include <cstdint>

#include "core/player/RecordTypes.h"

struct OldPlayerData {
    RecordText name;
    int32_t scoreArcade = 0;
    int32_t totalHint = 0;
    bool boughtFrontPorch = false;
    bool boughtFirePlace = false;
    bool clearWebEvent = false;
    bool coinTut = false;
    int32_t currentLevelArcade = 0;
    int32_t match3Level = 0;
    int32_t match3TutorStep = 0;
    bool completedFrontPorchEvent = false;
    bool completedFireplaceEvent = false;
    RecordList<int32_t> achievementCounter;
    RecordList<bool> logoFound;
    // Living room in two sets (no ending, then 2); front porch 3; fireplace 4.
    RecordList<bool> decorItemUnlocked, decorItemUnlocked2, decorItemUnlocked3, decorItemUnlocked4;
    RecordList<bool> decorItemBought, decorItemBought2, decorItemBought3, decorItemBought4;
    RecordList<int32_t> decorItemCurrentIdx, decorItemCurrentIdx2, decorItemCurrentIdx3, decorItemCurrentIdx4;
};
