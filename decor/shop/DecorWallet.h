#pragma once
// The coins the house spends. The coin counter owns the balance; the house
// reads and charges it through these two calls, so tests can hand in a purse
// of their own.
#include <functional>

class CoinsManager;

struct DecorWallet {
    std::function<double()> value;
    std::function<void(double amount)> subtract;

    bool HasAmount(double amount) const { return value && value() >= amount; }
    // The central object's coin counter (animated charges, saved by it).
    static DecorWallet FromCoins();
};

// The central object's coin counter; null before start-up and while quitting.
CoinsManager* HouseCoins();
