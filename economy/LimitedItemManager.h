#pragma once
// Purchase caps: how often a limited item may be taken per UTC day or month.
// Counts live in PlayerData::limitedItems; a period ends with the cooldown
// DailyLimitedReset or MonthlyLimitedReset, and the first check after that
// clears the period's counts and starts the next one.
//
// A component, but its rules need no scene: Init hands it the cooldowns and
// the clock's day-change event, and the check runs when it wakes and at every
// change of day while it is enabled. Nothing in the game creates one yet.
#include <array>
#include <functional>
#include <string>

#include "core/player/RecordEnums.h"
#include "economy/CooldownManager.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"

enum class LimitedItemType : int { Daily = 0, Monthly = 1 };

class LimitedItemManager : public engine::ComponentOf<LimitedItemManager> {
public:
    static constexpr const char* kTypeName = "LimitedItemManager";

    static constexpr std::array<LimitedItemType, 5> limitedItemTypes = {
        LimitedItemType::Daily, LimitedItemType::Daily, LimitedItemType::Monthly, LimitedItemType::Monthly,
        LimitedItemType::Monthly};
    static constexpr std::array<int, 5> limitTotal = {1, 5, 1, 1, 1};

    // Requests the debounced save; SaveManager::SaveGame(true, false, false)
    // unless replaced.
    std::function<void()> requestSave;

    LimitedItemManager();
    ~LimitedItemManager() override;

    // The cooldowns that time the periods and the event that announces a new
    // day; both must outlive this component (or a later Init replaces them).
    // Runs the reset check at once.
    void Init(CooldownManager& cooldowns, engine::EventChannel<>& onDayChanged);

    static LimitedItemType GetLimitedType(LimitedItemID id);
    static int GetLimitedTotalCount(LimitedItemID id);
    int GetCurrentCount(LimitedItemID id) const;
    int GetAvailableCount(LimitedItemID id) const;
    bool IsStockAvailable(LimitedItemID id) const;
    // Counts `count` takes when the cap allows all of them; a request that
    // would pass the cap is refused whole.
    bool TryAddCounter(LimitedItemID id, int count);
    // The time left until the item's period resets.
    std::string GetCooldownString(LimitedItemID id) const;
    void CheckForReset();

    void Awake() override { CheckForReset(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    engine::Handle<CooldownManager> cooldowns;
    // The clock's event is a member of the clock, not an object of its own;
    // the token is dropped on disable and destroy.
    engine::EventChannel<>* dayChanged = nullptr;
    engine::EventChannel<>::Token dayChangedToken = 0;
};
