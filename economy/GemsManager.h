/*
 * Declares the gem counter: balance queries and a checked way to spend, on top of the shared
 * counter base, which tags the object with the gem kind in Awake.
 */
#pragma once
// The gems counter (Core.gemsManager). Gems live in PlayerData.totalGems.
#include <string>

#include "economy/GlobalPanelBase.h"

class GemsManager : public GlobalPanelOf<GemsManager> {
public:
    static constexpr const char* kTypeName = "GemsManager";
    static constexpr GlobalPanelType kPanelType = GlobalPanelType::Gem;

    int GetValue() const;
    std::string GetValueText() const;
    bool HasAmount(int amount) const { return GetValue() >= amount; }
    bool TrySubtract(int amount, bool useAnimation);
    void ShowNotEnoughInfo();
    void ShowBuyShop() {}
};
