#pragma once
// Which categories the bar shows and which carry a badge, from the record
// alone. The bar shows the newest tier: the unlocked categories that share
// the requirements of the highest unlocked one; once every category has a
// bought variant it shows them all. A badge marks a category with nothing
// bought yet and an unlocked variant the coins (or materials) cover.
#include <vector>

class DecorManager;
struct DecorWallet;

struct DecorBarState {
    std::vector<bool> shown;
    std::vector<bool> badge;
    int unlockedAndBought = 0;  // n of the layout test
    bool anyShownBadge = false;
};

// Records newly unlocked categories in the record, as the bar does.
DecorBarState ComputeDecorBar(DecorManager& manager, int room, const DecorWallet& wallet);
