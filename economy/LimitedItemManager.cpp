/*
 * Keeps a count per limited item in the player's record and measures it against fixed caps. Init
 * supplies the cooldowns and the day-change event, and from then on CheckForReset runs at once and
 * on each announced day. Taking an item goes through TryAddCounter, which changes the record and
 * requests a save; an ended period removes the entries of its type, so their counts read as 0
 * again. Without a player record, counts read as 0 and takes are refused.
 */
#include "economy/LimitedItemManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/SaveManager.h"
#include "engine/core/Engine.h"

namespace {
// A negative id would turn into a huge index, so the single size check in the callers rejects both
// ends of the range.
std::size_t Index(LimitedItemID id) { return static_cast<std::size_t>(id); }
}  // namespace

LimitedItemManager::LimitedItemManager() : requestSave([] { SaveManager::SaveGame(true, false, false); }) {}

LimitedItemManager::~LimitedItemManager() { Unsubscribe(); }

void LimitedItemManager::Init(CooldownManager& cooldownManager, engine::EventChannel<>& onDayChanged) {
    // Must come before dayChanged is replaced: the token belongs to the old channel and has to be
    // given back there.
    Unsubscribe();
    cooldowns = &cooldownManager;
    dayChanged = &onDayChanged;
    Subscribe();
    CheckForReset();
}

void LimitedItemManager::Subscribe() {
    // Token 0 means not subscribed. Init and OnEnable both come here, and the check keeps a second
    // call from adding a second subscription.
    if (!dayChanged || dayChangedToken) return;
    dayChangedToken = dayChanged->Subscribe([this] { CheckForReset(); });
}

void LimitedItemManager::Unsubscribe() {
    if (dayChanged && dayChangedToken) dayChanged->Unsubscribe(dayChangedToken);
    dayChangedToken = 0;
}

void LimitedItemManager::OnDisable() {
    // While quitting, the clock may already be gone.
    if (engine::Engine::isQuitting) {
        // Forgetting the token without touching the channel also turns the destructor's
        // Unsubscribe into a no-op.
        dayChangedToken = 0;
        return;
    }
    Unsubscribe();
}

LimitedItemType LimitedItemManager::GetLimitedType(LimitedItemID id) {
    return Index(id) < limitedItemTypes.size() ? limitedItemTypes[Index(id)] : LimitedItemType::Daily;
}

int LimitedItemManager::GetLimitedTotalCount(LimitedItemID id) {
    // An id outside the table gets a cap of 0, so TryAddCounter refuses any positive count for it.
    return Index(id) < limitTotal.size() ? limitTotal[Index(id)] : 0;
}

int LimitedItemManager::GetCurrentCount(LimitedItemID id) const {
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->limitedItems) return 0;
    for (const LimitedItem& item : *record->limitedItems)
        if (item.id == id) return item.count;
    return 0;
}

int LimitedItemManager::GetAvailableCount(LimitedItemID id) const {
    // Goes negative when the record holds more than the cap, for example 6 stored against a cap of
    // 5 gives -1.
    return GetLimitedTotalCount(id) - GetCurrentCount(id);
}

bool LimitedItemManager::IsStockAvailable(LimitedItemID id) const {
    return GetCurrentCount(id) < GetLimitedTotalCount(id);
}

bool LimitedItemManager::TryAddCounter(LimitedItemID id, int count) {
    PlayerData* record = SaveManager::playerData();
    if (!record || count < 0) return false;
    if (!record->limitedItems) record->limitedItems.emplace();
    const int64_t cap = GetLimitedTotalCount(id);
    auto found = std::find_if(record->limitedItems->begin(), record->limitedItems->end(),
                              [id](const LimitedItem& item) { return item.id == id; });
    // 64-bit sums: a huge count cannot wrap round to pass the cap.
    if (found != record->limitedItems->end()) {
        // With a cap of 5 and 3 stored, adding 2 reaches 5 and passes, while adding 3 would make 6
        // and is refused. At the cap even a count of 0 is refused.
        if (found->count >= cap || int64_t(found->count) + count > cap) return false;
        found->count += count;
    } else {
        if (count > cap) return false;
        record->limitedItems->push_back({id, count});
    }
    if (requestSave) requestSave();
    return true;
}

std::string LimitedItemManager::GetCooldownString(LimitedItemID id) const {
    const CooldownManager* timers = cooldowns.Get();
    if (!timers) throw std::logic_error("[LimitedItemManager] GetCooldownString before Init");
    // Checked before GetLimitedType, which would answer Daily for an unknown id and so yield a
    // misleading time.
    if (Index(id) >= limitedItemTypes.size())
        throw std::invalid_argument("Limited Item Type not registered in GetCooldownString: " +
                                    std::to_string(static_cast<int>(id)));
    switch (GetLimitedType(id)) {
        case LimitedItemType::Daily:
            return CooldownManager::GetCooldownTextFromTimeLeft(timers->GetCooldown(CooldownID::DailyLimitedReset, true));
        case LimitedItemType::Monthly:
            return CooldownManager::GetCooldownTextFromTimeLeft(
                timers->GetCooldown(CooldownID::MonthlyLimitedReset, true));
    }
    throw std::invalid_argument("Limited Item Type not registered in GetCooldownString: " +
                                std::to_string(static_cast<int>(GetLimitedType(id))));
}

void LimitedItemManager::CheckForReset() {
    CooldownManager* timers = cooldowns.Get();
    if (!timers) return;
    PlayerData* record = SaveManager::playerData();
    // Leaving before the loop matters: without a record, a new period would start while the old
    // counts stayed uncleared.
    if (!record) return;
    const std::pair<CooldownID, LimitedItemType> periods[] = {
        {CooldownID::DailyLimitedReset, LimitedItemType::Daily},
        {CooldownID::MonthlyLimitedReset, LimitedItemType::Monthly}};
    for (const auto& [cooldown, type] : periods) {
        // A running cooldown means the period still holds, so repeated calls within it change
        // nothing.
        if (timers->GetCooldown(cooldown, true) > 0) continue;
        timers->StartCooldown(cooldown);
        if (record->limitedItems)
            std::erase_if(*record->limitedItems, [type](const LimitedItem& item) { return GetLimitedType(item.id) == type; });
    }
}
