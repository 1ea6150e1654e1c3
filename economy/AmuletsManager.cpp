/*
 * Keeps the amulet counts in the player record and answers questions from the booster table.
 * Counts are indexed by the enum value while table rows are found by the enum's name, so both
 * depend on kAmuletIDNames. The activity methods combine the table's answers with the cooldown
 * timers. TryUse only picks which window to open and spends nothing itself.
 */
#include "economy/AmuletsManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "content/generated/BoosterData.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/CooldownManager.h"

namespace {

std::string_view NameOf(AmuletID id) {
    for (const auto& entry : kAmuletIDNames)
        if (entry.value == id) return entry.name;
    return {};
}

// The record's count for the amulet, growing a short list; null without a
// record or for an id outside the enumeration.
int32_t* Count(AmuletID id) {
    PlayerData* record = SaveManager::playerData();
    // A negative id turns into a huge unsigned value and so fails the range check below as well.
    const auto i = static_cast<std::size_t>(id);
    if (!record || i >= kAmuletIDNames.size()) return nullptr;
    if (!record->currentAmulet) record->currentAmulet.emplace();
    if (record->currentAmulet->size() <= i) record->currentAmulet->resize(i + 1, 0);
    // Points into the record's own vector, so it holds only until that list is resized or
    // replaced.
    return &(*record->currentAmulet)[i];
}

}  // namespace

const BoosterDataRow& AmuletsManager::Row(AmuletID id) const {
    const BoosterDataRow* row = BoosterData::Instance().GetRow(NameOf(id));
    if (!row) throw std::out_of_range("[AmuletsManager] No booster row for " + std::string(NameOf(id)));
    return *row;
}

// Unlike Count, reading never creates or grows the list; a missing entry simply reads as 0.
int AmuletsManager::GetAmuletCount(AmuletID id) const {
    const PlayerData* record = SaveManager::playerData();
    const auto i = static_cast<std::size_t>(id);
    if (!record || !record->currentAmulet || i >= record->currentAmulet->size()) return 0;
    return (*record->currentAmulet)[i];
}

void AmuletsManager::AddAmuletCount(AmuletID id, int amount) {
    int32_t* count = Count(id);
    if (!count || amount <= 0) return;
    *count = int32_t(std::min<int64_t>(int64_t(*count) + amount, std::numeric_limits<int32_t>::max()));
}

// Takes no more than is there: with 3 owned and an amount of 5, 3 go and 0 remain. A count already
// below 0 is left as it is.
void AmuletsManager::DecreaseAmuletCount(AmuletID id, int amount) {
    int32_t* count = Count(id);
    if (!count || amount <= 0) return;
    *count -= std::min(amount, std::max(0, *count));
}

bool AmuletsManager::HasCooldown(AmuletID id) const { return Row(id).HasCooldown_; }
bool AmuletsManager::IsHelper(AmuletID id) const { return Row(id).Type_ == "helper"; }
std::string AmuletsManager::GetName(AmuletID id) const { return Row(id).Name_; }
std::string AmuletsManager::GetDescription(AmuletID id) const { return Row(id).Description_; }
std::string AmuletsManager::GetPriceType(AmuletID id) const { return Row(id).PriceType_; }
int AmuletsManager::GetPrice(AmuletID id) const { return Row(id).Price_; }

AmuletType AmuletsManager::GetAmuletType(AmuletID id) const { return Utilities::ParseEnum<AmuletType>(Row(id).Type_); }

CooldownID AmuletsManager::GetCooldownID(AmuletID id) const { return Utilities::ParseEnum<CooldownID>(NameOf(id)); }

bool AmuletsManager::IsAmuletActive(AmuletID id) const {
    const CooldownManager* timers = cooldowns.Get();
    // These checks must come before GetCooldownID, which throws for a name that is not a
    // cooldown's; helpers and consumables end here.
    if (GetAmuletType(id) != AmuletType::Booster || !HasCooldown(id) || !timers) return false;
    return timers->GetCooldown(GetCooldownID(id), true) > 0;
}

void AmuletsManager::EndAmuletEffect(AmuletID id) {
    // IsAmuletActive is true only while the timers exist, so Get() is not null here.
    if (IsAmuletActive(id)) cooldowns.Get()->EndCooldown(GetCooldownID(id));
}

void AmuletsManager::TryUse(AmuletID id) {
    if (GetAmuletType(id) == AmuletType::Booster && IsAmuletActive(id)) {
        if (hooks.showInfo) hooks.showInfo("booster", "amulet_in_use");
        return;
    }
    if (hooks.showWindow) hooks.showWindow("LevelSelect/WUseBooster", id);
}
