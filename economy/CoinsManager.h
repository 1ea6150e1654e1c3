#pragma once
// The coins counter (Core.coinsManager). Coins live in PlayerData.totalCoins.
// Pay with Add(amount, animate, from), charge with TrySubtract(amount,
// animate), which opens the not-enough-coins window instead of charging
// when the coins do not reach.
#include <string>

#include "economy/GlobalPanelBase.h"

class CoinsManager : public GlobalPanelOf<CoinsManager> {
public:
    static constexpr const char* kTypeName = "CoinsManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Money;
    static constexpr const char* kSoundGroup = "coin_click";

    void Add(double amount, bool useAnimation, engine::Vector2 fromPosition) override;
    void Subtract(double amount, bool useAnimation) override;

    double GetValue() const;
    std::string GetValueText() const;
    bool HasAmount(double amount) const { return amount <= GetValue(); }
    bool TrySubtract(double amount, bool useAnimation);
    void ShowNotEnoughInfo(bool noGems);
    void ShowBuyShop() {}
};
