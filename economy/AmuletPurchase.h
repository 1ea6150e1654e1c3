#pragma once
// What the amulet purchase window shows and does, without any drawing: the
// booster row's name and description keys, the pack size and the price, the
// button colour from the player's coins, and the buy itself: charge the
// coins, add the pack, close the window, tell the round to refresh its hint
// buttons. Not enough coins: nothing is bought and the coins' own
// not-enough message is what the player sees.
#include <functional>
#include <optional>
#include <string>

#include "economy/AmuletID.h"

class AmuletsManager;

// The coins the window charges. Start-up connects the coins counter.
struct AmuletCoins {
    std::function<bool(double amount)> hasAmount;
    // Charges with the floating text; false, after showing the not-enough
    // message, when the player has too little.
    std::function<bool(double amount, bool useAnimation)> trySubtract;
};

struct AmuletOffer {
    AmuletID id = AmuletID::Magnifier;
    std::string sprite;   // window-atlas picture: the row's name in lower case
    std::string nameKey;  // title
    std::string descriptionKey;
    std::string amountText;  // "x1"
    int price = 0;
    int amount = 0;
    const char* buttonSprite = "red_button";  // "blue_button" when affordable
};

// The first booster row whose index is the amulet's; none for an amulet the
// table lacks.
std::optional<AmuletOffer> MakeAmuletOffer(AmuletID id, const AmuletCoins& coins);

enum class AmuletBuyResult { Bought, NotEnough, NoOffer };

// Charges the price and adds the pack; the caller closes the window on Bought.
AmuletBuyResult BuyAmulet(const AmuletOffer& offer, AmuletsManager& amulets, const AmuletCoins& coins);
