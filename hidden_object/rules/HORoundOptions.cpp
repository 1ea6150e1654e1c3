/*
 * Sets the shared round switches in two passes: a reset to the defaults, then the changes that a
 * mode and a search mode call for. The second pass leaves many switches alone, so it has to follow
 * the reset, or values from the round before would carry over. Within it, later steps win over
 * earlier ones.
 */
#include "hidden_object/rules/HORoundOptions.h"

#include "hidden_object/rules/HOGameplayManager.h"

void HORoundOptions::ResetOptions() {
    customerCount = 5;
    numberOfCoinsShowed = 0;
    useText = false;
    showCoins = false;
    showLogos = false;
    tweenItemToCustomer = true;
    hideAllNormalItems = false;
    oneByOneMode = false;
    allItemsTo1Customer = false;
    rewardChest = false;
    usedHint = false;
    useHintCount = useMagnifierCount = useBinocularsCount = useMagnetCount = 0;
    cannotFailLevel = randomSearchMode = listSequentially = largeScaleHO = false;
    differenceMode = clueSearchMode = puzzleFillMode = magicLensMode = false;
    nightMode = mirrorObjects = upsideDownScene = false;
}

void HORoundOptions::SetOptionsByMode(HOGameMode HOMode, HOSearchMode searchMode, const HORoundContext& context,
                                      engine::Random& random) {
    // The story values come before the mode switch so that a mode can take them back, as
    // MemoryFlash does with the coins and the logos.
    if (context.storyLevel) {
        numberOfCoinsShowed = random.Range(1, 3);
        showLogos = true;
        cannotFailLevel = false;
    }
    switch (HOMode) {
        case HOGameMode::Classic:
            showCoins = true;
            break;
        case HOGameMode::Memory:
            allItemsTo1Customer = true;
            customerCount = 1;
            useText = true;
            rewardChest = searchMode == HOSearchMode::Picture;
            break;
        case HOGameMode::OneByOne:
            // Played as Classic from here on, with one-by-one listing and pay.
            oneByOneMode = true;
            customerCount = 1;
            // Later readers of the shared mode see Classic, so oneByOneMode is what still tells
            // this round apart, for instance in HOUtilities::GetTotalItems.
            HOGameplayManager::HOGameMode = HOGameMode::Classic;
            break;
        case HOGameMode::ItemHunt:
            customerCount = 1;
            useText = true;
            showCoins = true;
            allItemsTo1Customer = true;
            break;
        case HOGameMode::MemoryFlash:
            allItemsTo1Customer = true;
            hideAllNormalItems = true;
            useText = true;
            numberOfCoinsShowed = 0;
            customerCount = 1;
            showLogos = false;
            tweenItemToCustomer = false;
            rewardChest = true;
            break;
        case HOGameMode::Express:
            customerCount = 1;
            break;
        default:
            break;
    }
    if (searchMode == HOSearchMode::Word || searchMode == HOSearchMode::Anagram) useText = true;
    // Comes last so that it overrules the modes that turned the coins on.
    if (context.currentLevelPlayed == 0) showCoins = false;
}
