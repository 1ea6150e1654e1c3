#pragma once
// What a shop entry decides, without any drawing: whether the coins cover a
// row's price (one test, so the button colour and the purchase never
// disagree), and the purchase itself: read what the row sells first, then
// charge, then grant. A row whose reward texts do not read charges nothing.
#include <functional>
#include <string>
#include <vector>

class ShopRow;

// The coins a shop entry charges; start-up connects the coins counter.
struct ShopCoins {
    std::function<double()> value;
    // Charges with the floating text; false when the coins do not reach.
    std::function<bool(double amount, bool useAnimation)> trySubtract;
};

// The price as the entry writes it on its button: whole coins.
int ShopPriceShown(const ShopRow& row);
// The one affordability test: the coins reach the price the purchase charges.
bool CoversPrice(const ShopRow& row, const ShopCoins& coins);
// "green_button" or "red_button", from CoversPrice.
const char* ShopButtonSprite(const ShopRow& row, const ShopCoins& coins);

enum class ShopBuyResult { Bought, NotEnough, BadRow };

// Parses the row's `_Item` texts, charges the price and grants them (with
// animation, from the origin). Not enough coins: nothing happens and no
// message is shown (the red button said so). A row that does not parse is
// logged and charges nothing.
ShopBuyResult BuyShopRow(const ShopRow& row, const ShopCoins& coins);
