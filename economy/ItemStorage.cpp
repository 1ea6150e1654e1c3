/*
 * Keeps counted goods in two lists of the player record, one stored and one waiting for room, and
 * works out slots, capacity and the expansion price from that same record. The class holds no
 * goods itself, so its answers follow whatever record SaveManager currently has, and a missing
 * record reads as empty. Additions and the pending check both store through StoreWhatFits, while
 * removals and expansions end with a pending check because they may have made room. Names are
 * brought to their spaced form before they are compared or stored. The record is changed first,
 * then the save is requested, and the change events come after that, so a listener sees the
 * finished state.
 */
#include "economy/ItemStorage.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "content/generated/CatOutfit.h"
#include "content/generated/ExpandStoragePrice.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "economy/AmuletID.h"
#include "engine/core/Log.h"

namespace {

constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();
const engine::Color Green{0, 1, 0, 1};
const engine::Color Red{1, 0, 0, 1};

// Counts are added up in 64 bits and brought back through here, so a sum past the int range stops
// at the limit: 2147483647 + 5 stays 2147483647 instead of wrapping to a negative count.
int Saturate(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), IntMax));
}

// Creates the list on first use. The reference points into the record, and a push_back through it
// can move the elements, so a StorageItem pointer taken earlier must not be used afterwards.
std::vector<StorageItem>& Items(PlayerData& record) {
    if (!record.storageItems) record.storageItems.emplace();
    return *record.storageItems;
}

std::vector<StorageItem>& Pending(PlayerData& record) {
    if (!record.pendingStorageItems) record.pendingStorageItems.emplace();
    return *record.pendingStorageItems;
}

// The caller must pass the name already spaced, since only letter case is forgiven here. An item
// saved without a name matches nothing.
bool Matches(const StorageItem& item, StorageItemType type, std::string_view spacedName) {
    return item.type == type && item.name && Utilities::EqualsIgnoreCase(*item.name, spacedName);
}

// Free room in the last stack; none when the count is whole stacks.
int64_t FreeInLastStack(int64_t count) {
    // A negative count would give a negative remainder, and so more free room than one stack can
    // hold.
    if (count <= 0) return 0;
    // 150 leaves a rest of 51 and so 48 free. 198 leaves 0, and without the test below it would
    // report 99 free places in a stack that has no slot yet.
    const int64_t rest = count % ItemStorage::MAX_STACK_COUNT;
    return rest == 0 ? 0 : ItemStorage::MAX_STACK_COUNT - rest;
}

// Finds the member by a linear walk through its name table and spaces the name, which gives the
// form the record is searched by. A value that is not in the table throws.
template <NamedEnum E>
std::string SpacedName(E id) {
    for (const EnumName<E>& entry : EnumMemberNames(E{}))
        if (entry.value == id) return Utilities::AddSpacesToSentence(entry.name);
    throw std::invalid_argument("[StorageManager] Unknown member " + std::to_string(static_cast<int>(id)));
}

// The way back from a spaced name to its member. Spaces and apostrophes go first because a C++
// enumerator can contain neither.
template <NamedEnum E>
int ParsedIdx(std::string_view name) {
    return static_cast<int>(Utilities::ParseEnum<E>(Utilities::RemoveSpacesAndAposthropes(name)));
}

}  // namespace

// Only the save hook gets a default. The others start empty, so every use of a hook in this class
// tests it first, and a new use must do the same.
ItemStorage::ItemStorage() { hooks.requestSave = [] { SaveManager::SaveGame(true, false, false); }; }

void ItemStorage::RequestSave() const {
    if (hooks.requestSave) hooks.requestSave();
}

// The direction is carried by the sign text, so the count is passed as a positive number for
// removals too.
void ItemStorage::FloatingText(const std::string& sign, int count, const std::string& icon, engine::Vector2 position,
                               engine::Color color) const {
    if (!hooks.showFloatingText) return;
    hooks.showFloatingText(sign + " " + std::to_string(count) + " " + Utilities::GetIcon(icon), position, color, 24,
                           2.0f);
}

int ItemStorage::CalculateItemIdx(StorageItemType type, std::string_view name) {
    switch (type) {
        case StorageItemType::Booster:
        case StorageItemType::Hint: return ParsedIdx<AmuletID>(name);
        case StorageItemType::WishlistItem: return ParsedIdx<ItemID>(name);
        case StorageItemType::ItemCollection: return ParsedIdx<ItemCollectionID>(name);
        case StorageItemType::EventItem: return ParsedIdx<EventItemID>(name);
        case StorageItemType::Material: return ParsedIdx<MaterialType>(name);
        case StorageItemType::PetItem:
            // Pet items have no enumeration, so the row number serves as the index, moved to start
            // at 0: a row with No_ 3 gives 2. The name is compared as given, with only its case
            // ignored.
            for (const CatOutfitRow& row : CatOutfit::Instance().Rows)
                if (Utilities::EqualsIgnoreCase(row.Name_, name)) return row.No_ - 1;
            throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
    }
    return -1;
}

std::string ItemStorage::GetStorageItemTextureName(const StorageItem& item) {
    std::string name = item.name.value_or("");
    if (item.type == StorageItemType::Material) {
        // Materials keep their spaces and are only lowercased, unlike the snake case used for the
        // other kinds. The cast matters because tolower is undefined for a negative char.
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }
    return Utilities::TitleCaseToSnakeCase(name);
}

// The pointer leads into the record's own vector. It can be used to change the good, but only
// until the list grows, shrinks or is replaced.
StorageItem* ItemStorage::GetExistingItem(StorageItemType type, std::string_view name) const {
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->storageItems) return nullptr;
    // Names arrive here both raw and already spaced, for example from AddItem, so spacing a name a
    // second time has to leave it unchanged or held goods would not be found.
    const std::string spaced = Utilities::AddSpacesToSentence(name);
    for (StorageItem& item : *record->storageItems)
        if (Matches(item, type, spaced)) return &item;
    return nullptr;
}

int ItemStorage::GetCapacity() const {
    const PlayerData* record = SaveManager::playerData();
    return record ? record->storageCapacity : 0;
}

int ItemStorage::SlotsUsedForThisAmount(int64_t amount) {
    if (amount <= 0) return 0;
    // Rounds up to whole stacks: 99 gives 197 / 99 = 1 slot, 100 gives 198 / 99 = 2.
    return Saturate((amount + MAX_STACK_COUNT - 1) / MAX_STACK_COUNT);
}

int ItemStorage::SlotsUsed() const {
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->storageItems) return 0;
    int64_t used = 0;
    // Stacks are not shared between goods, so one piece each of two goods takes two slots.
    for (const StorageItem& item : *record->storageItems) used += SlotsUsedForThisAmount(item.count);
    return Saturate(used);
}

// A record holding more stacks than its capacity allows reads as no empty slots, not as a negative
// number that would reduce the room in RoomFor.
int ItemStorage::EmptySlots() const { return std::max(0, Saturate(int64_t(GetCapacity()) - SlotsUsed())); }

// With 150 held and 2 empty slots this gives 48 + 2 * 99 = 246.
int64_t ItemStorage::RoomFor(const StorageItem* existing) const {
    return (existing ? FreeInLastStack(existing->count) : 0) + int64_t(EmptySlots()) * MAX_STACK_COUNT;
}

// Tops up the good's last stack first and asks for slots only for the remainder. With 150 held, 60
// more put 48 in the open stack, and the other 12 need one empty slot.
bool ItemStorage::HaveEnoughSlotsFor(StorageItemType type, std::string_view name, int count,
                                     StorageItem*& existingItem, int& emptySlots) const {
    existingItem = GetExistingItem(type, name);
    int64_t needed = count;
    if (existingItem) {
        const int64_t free = FreeInLastStack(existingItem->count);
        if (free >= needed) {
            // Zero here says that no new slot had to be looked for; it does not say the storage is
            // full.
            emptySlots = 0;
            return true;
        }
        needed -= free;
    }
    emptySlots = EmptySlots();
    return emptySlots >= SlotsUsedForThisAmount(needed);
}

bool ItemStorage::HaveEnoughSlotsFor(StorageItemType type, std::string_view name, int count, bool) const {
    StorageItem* existing = nullptr;
    int empty = 0;
    return HaveEnoughSlotsFor(type, name, count, existing, empty);
}

// The one place where stored counts grow, used for new goods and for waiting ones. It neither
// saves nor raises events, so the caller has to do both when the result is above 0.
int ItemStorage::StoreWhatFits(StorageItemType type, const std::string& name, int idx, int count) {
    PlayerData* record = SaveManager::playerData();
    if (!record || count <= 0) return 0;
    StorageItem* existing = GetExistingItem(type, name);
    // Compared in 64 bits because the room is a wide value. The result is at most `count`, so the
    // cast back loses nothing.
    const int stored = int(std::min<int64_t>(count, RoomFor(existing)));
    if (stored <= 0) return 0;
    if (existing) {
#ifdef DWELLORY_DEVELOPMENT
        engine::Log::Info("[StorageManager] Item " + name + " Exists, count before add : " +
                          std::to_string(existing->count));
#endif
        existing->count = Saturate(int64_t(existing->count) + stored);
    } else {
        Items(*record).push_back({type, name, idx, stored});
    }
    return stored;
}

// Merges into a waiting entry of the same good, which keeps one entry per good at the place of its
// first arrival. A count of 0 is ignored, so AddItem can pass its remainder without testing it.
void ItemStorage::AddPending(StorageItemType type, const std::string& name, int idx, int count) {
    PlayerData* record = SaveManager::playerData();
    if (!record || count <= 0) return;
    for (StorageItem& item : Pending(*record))
        if (Matches(item, type, name)) {
            item.count = Saturate(int64_t(item.count) + count);
            return;
        }
    Pending(*record).push_back({type, name, idx, count});
}

int ItemStorage::AddItem(StorageItemType type, std::string_view rawName, int count, int, bool useAnimation,
                         engine::Vector2 fromPosition) {
    const std::string name = Utilities::AddSpacesToSentence(rawName);
    const int idx = CalculateItemIdx(type, name);
    if (count < 0) {
        engine::Log::Warning("[StorageManager] Refused to add " + std::to_string(count) + " " + name);
        return GetItemCount(type, name);
    }
    // Must be read before storing, because StoreWhatFits may create the record and a zero-count
    // call could no longer be told apart.
    const bool hadRecord = GetExistingItem(type, name) != nullptr;
    const int stored = StoreWhatFits(type, name, idx, count);
    // With 150 held, no empty slot and 60 to add, 48 are stored and 12 go to the pending list.
    const int left = count - stored;
    AddPending(type, name, idx, left);

    if (stored >= 1 && useAnimation) {
        // A temporary item, made only to get the texture name; nothing in the record refers to it.
        const StorageItem shown{type, name, idx, stored};
        FloatingText("+", stored, GetStorageItemTextureName(shown), fromPosition, Green);
    }
    if (left > 0)
        engine::Log::Info("[StorageManager] " + std::to_string(left) + " " + name + " wait for room in the storage");
    // The callback holds `this`, so the storage has to outlive the delay or the waiting check has
    // to be dropped before it is destroyed.
    if (hooks.schedulePendingCheck)
        hooks.schedulePendingCheck(PendingCheckDelaySeconds, [this] { CheckForPendingItems(); });

    // Taken before the event is raised, so a listener that changes the storage in turn does not
    // alter what this call reports.
    const int result = GetItemCount(type, name);
    // A zero-count call on a held good still counts, as it always did.
    if (stored > 0 || left > 0 || hadRecord) RequestSave();
    // Goods that only went to the pending list raise nothing yet; CheckForPendingItems raises the
    // event when they move in.
    if (stored > 0 || (count == 0 && hadRecord)) StorageItemCountChanged.Raise(type, name, stored, result);
    return result;
}

// The typed overloads fix the kind and pass on the member's spaced name. An ItemID is kept as a
// WishlistItem, so text lookups must use that kind to find it.
int ItemStorage::AddItem(ItemID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    return AddItem(StorageItemType::WishlistItem, SpacedName(id), count, 0, useAnimation, fromPosition);
}
int ItemStorage::AddItem(ItemCollectionID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    return AddItem(StorageItemType::ItemCollection, SpacedName(id), count, 0, useAnimation, fromPosition);
}
int ItemStorage::AddItem(EventItemID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    return AddItem(StorageItemType::EventItem, SpacedName(id), count, 0, useAnimation, fromPosition);
}
int ItemStorage::AddItem(MaterialType id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    return AddItem(StorageItemType::Material, SpacedName(id), count, 0, useAnimation, fromPosition);
}

void ItemStorage::RemoveItem(StorageItemType type, std::string_view rawName, int count, bool useAnimation,
                             engine::Vector2 fromPosition) {
    const std::string name = Utilities::AddSpacesToSentence(rawName);
    PlayerData* record = SaveManager::playerData();
    StorageItem* existing = GetExistingItem(type, name);
    if (!record || !existing) {
#ifdef DWELLORY_DEVELOPMENT
        engine::Log::Warning("[StorageManager] Item not exists: " + name);
#endif
        return;
    }
    if (count < 0) {
        engine::Log::Warning("[StorageManager] Refused to remove " + std::to_string(count) + " " + name);
        return;
    }
    // Runs before the removal because the texture name is read from `existing`, which may be
    // erased below.
    if (count > 0 && useAnimation) FloatingText("-", count, GetStorageItemTextureName(*existing), fromPosition, Red);

    if (existing->count < count) {
#ifdef DWELLORY_DEVELOPMENT
        engine::Log::Warning("[StorageManager] Not enough item, name: " + name + ". count: " +
                             std::to_string(existing->count) + ", needed: " + std::to_string(count) +
                             ". Setting item count to 0.");
#endif
        existing->count = 0;
    } else {
        existing->count -= count;
    }
    // Read now, since `existing` no longer points to this good once the erase below has run.
    const int after = std::max(0, existing->count);
    // A good that reaches 0 leaves the list altogether. The test goes by address, so no other
    // entry can be erased with it.
    if (existing->count <= 0)
        std::erase_if(Items(*record), [&](const StorageItem& item) { return &item == existing; });
    RequestSave();
    StorageItemCountChanged.Raise(type, name, count, after);
    // Comes last so that the removal is reported before any arrivals it makes possible. Taking 5
    // from a full stack of 99 lets 5 waiting pieces of the same good move in.
    CheckForPendingItems();
}

void ItemStorage::RemoveItem(ItemID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    RemoveItem(StorageItemType::WishlistItem, SpacedName(id), count, useAnimation, fromPosition);
}
void ItemStorage::RemoveItem(ItemCollectionID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    RemoveItem(StorageItemType::ItemCollection, SpacedName(id), count, useAnimation, fromPosition);
}
void ItemStorage::RemoveItem(EventItemID id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    RemoveItem(StorageItemType::EventItem, SpacedName(id), count, useAnimation, fromPosition);
}
void ItemStorage::RemoveItem(MaterialType id, int count, bool useAnimation, engine::Vector2 fromPosition) {
    RemoveItem(StorageItemType::Material, SpacedName(id), count, useAnimation, fromPosition);
}

// Counts stored goods only; those waiting for room are found through GetPendingCount.
int ItemStorage::GetItemCount(StorageItemType type, std::string_view name) const {
    const StorageItem* item = GetExistingItem(type, name);
    return item ? item->count : 0;
}
int ItemStorage::GetItemCount(ItemID id) const { return GetItemCount(StorageItemType::WishlistItem, SpacedName(id)); }
int ItemStorage::GetItemCount(ItemCollectionID id) const {
    return GetItemCount(StorageItemType::ItemCollection, SpacedName(id));
}
int ItemStorage::GetItemCount(EventItemID id) const { return GetItemCount(StorageItemType::EventItem, SpacedName(id)); }
int ItemStorage::GetItemCount(MaterialType id) const { return GetItemCount(StorageItemType::Material, SpacedName(id)); }

// A count of 0 or less is satisfied even by a good that is not held.
bool ItemStorage::HaveEnoughItemFor(StorageItemType type, std::string_view name, int count) const {
    return GetItemCount(type, name) >= count;
}

void ItemStorage::ExpandStorage(int slotsExpanded, bool increaseCapacityLevel, bool useAnim) {
    PlayerData* record = SaveManager::playerData();
    if (!record) return;
    // The capacity only grows.
    slotsExpanded = std::max(0, slotsExpanded);
    // The level picks the price row in GetExpandPrice, so raising it is what makes the next
    // expansion cost differently. It rises even when the capacity is already at its limit.
    if (increaseCapacityLevel) record->storageCapacityLevel = Saturate(int64_t(record->storageCapacityLevel) + 1);
    int64_t capacity = int64_t(record->storageCapacity) + slotsExpanded;
    // 395 + 10 is cut to 400 and shows the message, while 390 + 10 lands exactly on 400 and shows
    // none.
    if (capacity > MAX_CAPACITY_CAP) {
        capacity = MAX_CAPACITY_CAP;
        if (hooks.showInfo) hooks.showInfo("storage_maxed", "storage_maxed_desc");
    }
    record->storageCapacity = int(capacity);
    RequestSave();
    if (slotsExpanded > 0 && useAnim) FloatingText("+", slotsExpanded, "storage", {}, Green);
    StorageExpanded.Raise(record->storageCapacity);
    CheckForPendingItems();
}

bool ItemStorage::IsStorageMaxed(bool showWindowIfMaxed) const {
    const bool maxed = GetCapacity() >= MAX_CAPACITY_CAP;
    if (maxed && showWindowIfMaxed && hooks.showInfo) hooks.showInfo("storage_maxed", "storage_maxed_desc");
    return maxed;
}

// The first ten slots are covered by the price of the current level, and further ones are charged
// singly in the same currency.
void ItemStorage::GetExpandPrice(int slotsNeeded, int& price, CurrencyID& type) const {
    const PlayerData* record = SaveManager::playerData();
    const int64_t level = std::max(0, record ? record->storageCapacityLevel : 0);
    const auto& rows = ExpandStoragePrice::Instance().Rows;
    const int64_t lastRow = int64_t(rows.size()) - 1;
    int64_t base = 0;
    // Stays in force past the last row, so those expansions are priced in gems whatever the last
    // row's currency is.
    std::string currency = "gem";
    if (lastRow < 0) {
        engine::Log::Error("[StorageManager] The expansion price table is empty");
    } else if (level <= lastRow) {
        base = rows[size_t(level)].Price_;
        currency = rows[size_t(level)].Type_;
    } else {
        // Each level past the table adds 100: with 10 rows, level 12 costs the last row's price +
        // 100 * (12 - 9) = 300 more.
        base = rows[size_t(lastRow)].Price_ + 100 * (level - lastRow);
    }
    // Any text other than exactly "money" is read as gems.
    type = currency == "money" ? CurrencyID::Money : CurrencyID::Gem;
    const int64_t perSlot = type == CurrencyID::Money ? 500 : 5;
    // For 15 slots the five beyond ten add 25 in gems or 2500 in money.
    price = Saturate(slotsNeeded <= 10 ? base : base + perSlot * (int64_t(slotsNeeded) - 10));
}

void ItemStorage::OpenWindow() {
    if (hooks.openWindow) hooks.openWindow("LevelSelect/WStorage");
    StorageOpened.Raise();
}

void ItemStorage::CheckForPendingItems() {
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->pendingStorageItems || record->pendingStorageItems->empty()) return;
    struct Moved {
        StorageItemType type;
        std::string name;
        int count;
    };
    std::vector<Moved> moved;
    // Copied first: storing touches the record's lists.
    std::vector<StorageItem> waiting = *record->pendingStorageItems;
    // Goods are tried in the order they arrived. One that does not fit is passed over without
    // stopping the rest, since a later good may still have room in its own last stack.
    for (StorageItem& item : waiting) {
        const std::string name = item.name.value_or("");
        const int stored = StoreWhatFits(item.type, name, item.idx, item.count);
        if (stored <= 0) continue;
        // With 120 waiting, none held and one empty slot, 99 move in and 21 stay.
        item.count -= stored;
        moved.push_back({item.type, name, stored});
    }
    // Leaving here without a save or an event keeps the frequent checks after additions cheap.
    if (moved.empty()) return;
    std::erase_if(waiting, [](const StorageItem& item) { return item.count <= 0; });
    // Written back before any event is raised, so a listener that adds goods works on the new list
    // and its additions are not overwritten.
    record->pendingStorageItems = std::move(waiting);
    RequestSave();
    // The names and amounts are copies, which lets listeners change the lists during this loop.
    // The count is looked up afresh for each event.
    for (const Moved& m : moved) StorageItemCountChanged.Raise(m.type, m.name, m.count, GetItemCount(m.type, m.name));
}

void ItemStorage::ClearPendingItems() {
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->pendingStorageItems || record->pendingStorageItems->empty()) return;
    // The waiting goods are dropped, not stored, and no count event follows because the stored
    // counts stay the same.
    record->pendingStorageItems->clear();
    RequestSave();
}

// Returns a copy, so changing it does not touch the record.
std::vector<StorageItem> ItemStorage::PendingItems() const {
    const PlayerData* record = SaveManager::playerData();
    return record && record->pendingStorageItems ? *record->pendingStorageItems : std::vector<StorageItem>{};
}

int ItemStorage::GetPendingCount(StorageItemType type, std::string_view name) const {
    const std::string spaced = Utilities::AddSpacesToSentence(name);
    // The first match is enough because AddPending keeps one entry per good.
    for (const StorageItem& item : PendingItems())
        if (Matches(item, type, spaced)) return item.count;
    return 0;
}
