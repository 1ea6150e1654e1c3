#pragma once
// The accounting of a round's end: the results record, the achievement
// counts, the round's average satisfaction and whether the first tutorial
// round goes straight back to the decor scene.
#include "hidden_object/rules/HOModes.h"

namespace Windows::HO {

// The results window's record of a finished round.
struct WLevelCompleteData {
    int custServed = 0;
    int goalTarget = 0;
    int satisfaction = 0;
    double timeBonus = 0;
    int itemsFound = 0;
    int totalCoinsScattered = 0;
    int coinsFound = 0;
    int logoFound = 0;
    double moneyGot = 0;
    double moneyFromItem = 0;
    bool decorOnly = false;
    bool zoomUsed = false;
    bool helperCalled = false;
    int eventItemDrop = 0;
};

}  // namespace Windows::HO

// What the round controller and the play field counted.
struct HORoundTally {
    HOGameMode mode = HOGameMode::Classic;
    bool oneByOneMode = false;
    bool allItemsTo1Customer = false;
    int listedCount = 0;
    int customersServed = 0;
    int itemsFound = 0;
    float totalSatisfaction = 0;
    float timeLeft = 0;
    int numberOfCoinsShowed = 0;
    int coinScatteredFound = 0;
    int quillmothLogoFound = 0;
    double moneyGot = 0;  // the round's own coin counter
    double moneyGotFromCoins = 0;
    bool zoomUsed = false;
    bool helperCalled = false;
};

// Amounts for the achievement counters of a story round.
struct HOLevelEndAchievements {
    int coinHunter = 0;  // loose coins found (counted only when some were)
    int merchant = 0;
    int excellentService = 0;
};

class HOLevelEnd {
public:
    HOLevelEnd() = delete;
    static float AverageSatisfaction(const HORoundTally& tally);
    static Windows::HO::WLevelCompleteData Results(const HORoundTally& tally);
    static HOLevelEndAchievements Achievements(const HORoundTally& tally);
    // The first tutorial round ends in the decor scene, without results.
    static bool GoesStraightToDecor(bool storyLevel, int currentDialogueId) { return storyLevel && currentDialogueId == 0; }
};
