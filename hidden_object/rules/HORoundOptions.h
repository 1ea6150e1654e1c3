#pragma once
// The switches of a hidden-object round that the mode turns on or off. They
// are statics shared by the play field, the customers and the hints; the
// play field (HOSystem) derives from this class, so its readers name them
// HOSystem::customerCount and so on.
#include "engine/services/Random.h"
#include "hidden_object/rules/HOModes.h"

// What the round's start knows that the switches depend on.
struct HORoundContext {
    bool storyLevel = true;      // the level sequence's mode is Story
    int currentLevelPlayed = 0;  // the player record's level count
};

class HORoundOptions {
public:
    static inline int customerCount = 5;
    static inline int numberOfCoinsShowed = 0;
    static inline bool useText = false;
    static inline bool showCoins = false;
    static inline bool showLogos = false;
    static inline bool tweenItemToCustomer = true;
    static inline bool hideAllNormalItems = false;
    static inline bool oneByOneMode = false;
    static inline bool allItemsTo1Customer = false;
    static inline bool rewardChest = false;
    static inline bool usedHint = false;
    static inline int useHintCount = 0;
    static inline int useMagnifierCount = 0;
    static inline int useBinocularsCount = 0;
    static inline int useMagnetCount = 0;
    static inline bool cannotFailLevel = false;
    static inline bool randomSearchMode = false;
    static inline bool listSequentially = false;
    static inline bool largeScaleHO = false;
    static inline bool differenceMode = false;
    static inline bool clueSearchMode = false;
    static inline bool puzzleFillMode = false;
    static inline bool magicLensMode = false;
    static inline bool nightMode = false;
    static inline bool mirrorObjects = false;
    static inline bool upsideDownScene = false;
    // Not reset: set when a round starts outside the level sequence and kept
    // for the rest of the run.
    static inline bool debugMode = false;
    // Not reset here: the play field's start clears it.
    static inline int totalListedItems = 0;

    static void ResetOptions();
    // Applies the mode's switches after ResetOptions; may rewrite the round's
    // mode from OneByOne to Classic.
    static void SetOptionsByMode(HOGameMode HOMode, HOSearchMode searchMode, const HORoundContext& context,
                                 engine::Random& random = engine::Random::Shared());
};
