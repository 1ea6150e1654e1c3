#pragma once
// The three hint tools: how many the player owns (PlayerData::currentAmulet)
// and what the booster table says of each. A plain object held by Core. The
// count operations do not save: their callers' saves write them.
#include <functional>
#include <string>

#include "economy/AmuletID.h"
#include "economy/CooldownID.h"
#include "engine/core/Handle.h"

class BoosterDataRow;
class CooldownManager;

// What TryUse opens; start-up connects these to the window manager.
struct AmuletHooks {
    std::function<void(const std::string& windowName, AmuletID id)> showWindow;
    std::function<void(const std::string& titleKey, const std::string& messageKey)> showInfo;
};

class AmuletsManager {
public:
    AmuletHooks hooks;
    // The cooldowns a booster with a cooldown runs on; may stay null while
    // no such booster ships.
    engine::Handle<CooldownManager> cooldowns;

    int GetAmuletCount(AmuletID id) const;
    // Saturates at the int range; a non-positive amount changes nothing.
    void AddAmuletCount(AmuletID id, int amount);
    // Never below 0.
    void DecreaseAmuletCount(AmuletID id, int amount);

    // Table questions; each throws std::out_of_range when the table has no
    // row of the amulet's name.
    bool HasCooldown(AmuletID id) const;
    bool IsHelper(AmuletID id) const;
    std::string GetName(AmuletID id) const;
    std::string GetDescription(AmuletID id) const;
    std::string GetPriceType(AmuletID id) const;
    int GetPrice(AmuletID id) const;
    AmuletType GetAmuletType(AmuletID id) const;
    // The cooldown named like the amulet; throws std::invalid_argument, as
    // no amulet name is a cooldown's.
    CooldownID GetCooldownID(AmuletID id) const;

    void TryUse(AmuletID id);
    bool IsAmuletActive(AmuletID id) const;
    void EndAmuletEffect(AmuletID id);
    int GetTotalActiveAmulets() const { return 0; }
    void ApplyEffect(AmuletID) {}

private:
    const BoosterDataRow& Row(AmuletID id) const;
};
