/*
 * Answers questions about the player's decor and changes it by joining two sources: the catalogue
 * and priced rows that Init builds, and the decor lists of the record SaveManager holds at that
 * moment. The bought and unlocked lists keep one bit mask per room and category, the level list
 * the variant in use. Init has to run first, because lookups and validity checks read what it
 * fills. Use and Build check the variant, write to the record and then request a save.
 * RepairRecord instead works on the record it is handed.
 */
#include "decor/DecorManager.h"

#include <algorithm>
#include <charconv>

#include "content/generated/Craft.h"
#include "content/generated/ItemCollection.h"
#include "core/save/DecorCatalogue.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

PlayerData* Record() { return SaveManager::playerData(); }

// The [room][category] entry of a decor list, null when the record lacks it.
template <class T>
T* EntryAt(RecordList<std::vector<T>>& list, int room, int category) {
    // On success the pointer leads into the record's own list, so writing through it changes the
    // record. It must not be kept once that list is resized or replaced.
    if (!list || room < 0 || room >= static_cast<int>(list->size())) return nullptr;
    std::vector<T>& perCategory = (*list)[static_cast<std::size_t>(room)];
    if (category < 0 || category >= static_cast<int>(perCategory.size())) return nullptr;
    return &perCategory[static_cast<std::size_t>(category)];
}

// The const_cast only lets this read share the bounds checks of EntryAt; nothing is written
// through the pointer.
int MaskAt(const RecordList<std::vector<int32_t>>& list, int room, int category) {
    int32_t* entry = EntryAt(const_cast<RecordList<std::vector<int32_t>>&>(list), room, category);
    return entry ? *entry : 0;
}

// Masks hold variants 0 to 30; bit 31 is the sign and never a variant.
bool InMask(int variant) { return variant >= 0 && variant <= 30; }

std::string Describe(int room, int category, int variant) {
    return "room " + std::to_string(room) + ", category " + std::to_string(category) + ", variant " +
           std::to_string(variant);
}

}  // namespace

// Sets working defaults for two hooks. countFirstPurchase stays empty until someone sets it, which
// is why Build tests it before the call.
DecorManager::DecorManager() {
    hooks.requestSave = [] { SaveManager::SaveGame(true, false, false); };
    hooks.unlockAll = [] { return false; };
}

void DecorManager::Init() { Init(DecorData::Instance().Rows); }

// Can be called again, each time replacing the earlier data. DECOR_NAMES is static, so the latest
// Init of any instance decides the category names for all of them.
void DecorManager::Init(const std::vector<DecorDataRow>& tableRows) {
    catalogue = DecorCatalogue::FromRows(tableRows);
    DECOR_NAMES = catalogue.names;
    DECOR_OPTIONS_COUNT = catalogue.options;
    rows.clear();
    // The catalogue is built from the whole table, while rows keeps copies of the entries with a
    // currency only. For an entry left out here FindRow returns null, GetPrice gives 0 and
    // IsUnlocked cannot unlock it through requirements.
    for (const DecorDataRow& row : tableRows)
        if (!row.Currency_.empty()) rows.push_back(row);
}

// Without a record the answer is 0, which is also a real room, so callers that need the difference
// test the record themselves.
int DecorManager::CurrentRoom() const {
    const PlayerData* record = Record();
    return record ? record->currentRoom : 0;
}

int DecorManager::GetTotalDecorCount(int room) {
    const auto found = DECOR_NAMES.find(room);
    return found == DECOR_NAMES.end() ? 0 : static_cast<int>(found->second.size());
}

int DecorManager::GetTotalDecorCountOfRoom(int roomID) const {
    const auto found = DECOR_OPTIONS_COUNT.find(roomID);
    if (found == DECOR_OPTIONS_COUNT.end()) return 0;
    // Categories with 3 and 4 variants add up to 7.
    int count = 0;
    for (const auto& [category, variants] : found->second) count += static_cast<int>(variants.size());
    return count;
}

int DecorManager::GetTotalDecorCount() const { return GetTotalDecorCountOfRoom(CurrentRoom()); }

const std::vector<int>& DecorManager::Variants(int roomIdx, int category) const {
    return catalogue.Variants(roomIdx, category);
}

// The mask range is tested before the catalogue, because a variant above 30 could not be stored as
// bought even if the table listed it.
bool DecorManager::IsValidVariant(int roomIdx, int category, int variant) const {
    if (!InMask(variant)) return false;
    const std::vector<int>& variants = Variants(roomIdx, category);
    return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

// Searches the priced rows only. The pointer leads into rows and becomes invalid at the next Init.
const DecorDataRow* DecorManager::FindRow(int roomIdx, int category, int variant) const {
    for (const DecorDataRow& row : rows)
        if (row.CategoryIdx_ == category && row.OptionsIdx_ == variant && row.RoomIdx_ == roomIdx) return &row;
    return nullptr;
}

bool DecorManager::IsOwned(int category, int variant, int roomID) const {
    const PlayerData* record = Record();
    if (!record || !InMask(variant)) return false;
    return Utilities::TestBinaryIntValue(MaskAt(record->decorItemBought, roomID, category), variant);
}

bool DecorManager::IsOwned(int category, int variant) const { return IsOwned(category, variant, CurrentRoom()); }

// This question can write: the first time the requirements are met, the variant's bit is stored,
// and from then on it counts as unlocked even if the requirements stop holding. No save is
// requested here.
bool DecorManager::IsUnlocked(int roomIdx, int category, int variant) {
    // The switch is asked before the record and the range, so while it is on even an unknown
    // variant counts as unlocked, and no bit is written.
    if (hooks.unlockAll && hooks.unlockAll()) return true;
    PlayerData* record = Record();
    if (!record || !InMask(variant)) return false;
    if (Utilities::TestBinaryIntValue(MaskAt(record->decorItemUnlocked, roomIdx, category), variant)) return true;
    const DecorDataRow* row = FindRow(roomIdx, category, variant);
    // Requirements can lead back here, since the key decor_category_unlocked calls IsUnlocked for
    // variant 0 of another category. One question may therefore store several unlock bits.
    if (!row || !Utilities::CheckRequirements(roomIdx, row->Requirements_)) return false;
#ifdef DWELLORY_DEVELOPMENT
    engine::Log::Info("[DecorManager] Decor Item Unlocked! category, variant: " + std::to_string(category) + ", " +
                      std::to_string(variant));
#endif
    UnlockDecor(roomIdx, category, variant);
    return true;
}

// Adds one bit and keeps the others; a missing record or entry is ignored silently. The variant
// must lie between 0 and 30, which IsUnlocked has checked before it calls this.
void DecorManager::UnlockDecor(int roomIdx, int category, int variant) {
    PlayerData* record = Record();
    if (!record) return;
    if (int32_t* mask = EntryAt(record->decorItemUnlocked, roomIdx, category))
        *mask = Utilities::SetBinaryIntValue(*mask, variant);
}

// Stops at the first unlocked variant, so the ones after it are neither examined nor stored as
// unlocked by this call.
bool DecorManager::IsCategoryUnlocked(int roomIdx, int category) {
    for (int variant : Variants(roomIdx, category))
        if (IsUnlocked(roomIdx, category, variant)) return true;
    return false;
}

// Evaluates the requirements afresh and ignores both the stored bit and the developer switch. It
// can be false for a variant that IsUnlocked reports as unlocked.
bool DecorManager::HasMetRequirement(int category, int variant) const {
    const DecorDataRow* row = FindRow(CurrentRoom(), category, variant);
    return row && Utilities::CheckRequirements(CurrentRoom(), row->Requirements_);
}

int DecorManager::GetBoughtDecorCount(int category, int roomID) const {
    const PlayerData* record = Record();
    return record ? Utilities::BitCount(MaskAt(record->decorItemBought, roomID, category)) : 0;
}

int DecorManager::GetBoughtDecorCount(int category) const { return GetBoughtDecorCount(category, CurrentRoom()); }

// Adds up the categories named in DECOR_NAMES. As Build leaves a single bit per category, each
// category it has written adds one.
int DecorManager::GetBoughtDecorCountOfRoom(int roomID) const {
    int count = 0;
    for (int category = 0; category < GetTotalDecorCount(roomID); ++category)
        count += GetBoughtDecorCount(category, roomID);
    return count;
}

int DecorManager::GetBoughtDecorCount() const { return GetBoughtDecorCountOfRoom(CurrentRoom()); }

// Stores the variant number itself, not a bit. The check covers the catalogue only; whether the
// variant is bought is for the caller to ask.
bool DecorManager::Use(int category, int variant) {
    PlayerData* record = Record();
    const int room = CurrentRoom();
    int32_t* level = record ? EntryAt(record->decorItemLevel, room, category) : nullptr;
    if (!level || !IsValidVariant(room, category, variant)) {
        engine::Log::Error("[DecorManager] Cannot use " + Describe(room, category, variant));
        return false;
    }
    *level = variant;
    if (hooks.requestSave) hooks.requestSave();
    return true;
}

// 0 can mean variant 0, an untouched category or a missing entry, and -1 a repaired one.
// GetVariants separates the first two by asking IsOwned.
int DecorManager::GetVariantInUse(int category) const {
    const PlayerData* record = Record();
    return record ? MaskAt(record->decorItemLevel, CurrentRoom(), category) : 0;
}

// Buying variant 3 where variant 1 was bought turns the mask from 2 into 8, so the old variant no
// longer counts as owned. Coins and the unlocked state are not touched or tested here.
bool DecorManager::Build(int roomIdx, int category, int variant) {
    PlayerData* record = Record();
    int32_t* bought = record ? EntryAt(record->decorItemBought, roomIdx, category) : nullptr;
    if (!bought || !IsValidVariant(roomIdx, category, variant)) {
        engine::Log::Error("[DecorManager] Cannot build " + Describe(roomIdx, category, variant));
        return false;
    }
    // Has to come before the mask is overwritten, since afterwards it is never 0. Replacing one
    // bought variant by another does not count again.
    if (*bought == 0 && hooks.countFirstPurchase) hooks.countFirstPurchase();
    // A purchase replaces the category's bought variant.
    *bought = Utilities::SetBinaryIntValue(0, variant);
    if (hooks.requestSave) hooks.requestSave();
    // The events come last, so a listener that asks IsOwned already sees the new purchase.
    DecorItemOwned.Raise(this, category, variant, true);
    DecorBlueprintChanged.Raise();
    return true;
}

// With levels 2, 0, 0, -1 and variant 0 bought in the second category only, the result is 2, 0,
// -1, -1. The positions match the category indexes, so no entry may be skipped.
std::vector<int> DecorManager::GetVariants() const {
    std::vector<int> variants;
    const PlayerData* record = Record();
    if (!record || !record->decorItemLevel) return variants;
    const int room = CurrentRoom();
    if (room < 0 || room >= static_cast<int>(record->decorItemLevel->size())) return variants;
    const std::vector<int32_t>& levels = (*record->decorItemLevel)[static_cast<std::size_t>(room)];
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int category = static_cast<int>(i);
        if (levels[i] != 0) variants.push_back(levels[i]);
        else variants.push_back(IsOwned(category, 0) ? 0 : -1);
    }
    return variants;
}

const std::vector<std::string>* DecorManager::GetMaterialNeeded(int category, int variant) const {
    const int room = CurrentRoom();
    for (const CraftRow& row : Craft::Instance().Rows)
        if (row.CategoryIdx_ == category && row.OptionIdx_ == variant && row.RoomIdx_ == room) return &row.Material_;
    return nullptr;
}

// Each material text has the form name:amount, so "wood:3" needs at least 3 held. A variant
// without a craft row or with an empty list needs nothing and passes.
bool DecorManager::HasEnoughMaterialsFor(int category, int variant) const {
    const std::vector<std::string>* materials = GetMaterialNeeded(category, variant);
    if (!materials || materials->empty()) return true;
    const PlayerData* record = Record();
    for (const std::string& text : *materials) {
        const auto colon = text.find(':');
        // Without a colon the position is npos, so substr takes the whole text as the name and
        // need stays 0.
        const std::string name = text.substr(0, colon);
        int need = 0;
        if (colon != std::string::npos)
            std::from_chars(text.data() + colon + 1, text.data() + text.size(), need);
        const ItemCollectionRow* item = Utilities::GetItemCollectionByName(name);
        // A material the collection does not know cannot be held.
        if (!item) return false;
        // Stays 0 when the record has no entry for the item, so any positive amount then fails.
        int held = 0;
        if (record && record->itemCollection && item->Id_ >= 0 &&
            item->Id_ < static_cast<int>(record->itemCollection->size()))
            held = (*record->itemCollection)[static_cast<std::size_t>(item->Id_)];
        if (held < need) return false;
    }
    return true;
}

// 0 also stands for a variant without a priced row; FindRow tells the two cases apart.
float DecorManager::GetPrice(int category, int variant) const {
    const DecorDataRow* row = FindRow(CurrentRoom(), category, variant);
    return row ? row->Price_ : 0.0f;
}

// The name is brought into the catalogue's form first, because the search itself is exact. An
// unknown name gives -1, whereas the lookup for requirements throws.
int DecorManager::GetDecorCategoryIdxFromName(std::string_view name) const {
    const auto found = DECOR_NAMES.find(CurrentRoom());
    if (found == DECOR_NAMES.end()) return -1;
    const std::string wanted = DecorCatalogue::CategoryName(name);
    const auto position = std::find(found->second.begin(), found->second.end(), wanted);
    return position == found->second.end() ? -1 : static_cast<int>(position - found->second.begin());
}

int DecorManager::GetTotalCraftDecor(int roomID) const {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const DecorDataRow& row) {
        return row.RoomIdx_ == roomID && row.Currency_ == "craft";
    }));
}

// Two craft variants of one category add at most one after Build, since it keeps a single bought
// variant.
int DecorManager::GetTotalCraftDecorCompleted(int roomID) const {
    int count = 0;
    for (const DecorDataRow& row : rows)
        if (row.RoomIdx_ == roomID && row.Currency_ == "craft" && IsOwned(row.CategoryIdx_, row.OptionsIdx_, roomID))
            ++count;
    return count;
}

// Levels are judged by the catalogue, so Init must have filled it before this runs. The caller
// learns from the result whether the record differs from what was loaded; nothing is saved here.
bool DecorManager::RepairRecord(PlayerData& record) const {
    bool changed = false;
    if (record.currentRoom < 0 || record.currentRoom >= RoomIDCount) {
        engine::Log::Warning("[DecorManager] Saved room " + std::to_string(record.currentRoom) +
                             " does not exist; back to the living room");
        record.currentRoom = 0;
        changed = true;
    }
    if (!record.decorItemLevel) return changed;
    for (std::size_t room = 0; room < record.decorItemLevel->size(); ++room) {
        std::vector<int32_t>& levels = (*record.decorItemLevel)[room];
        for (std::size_t category = 0; category < levels.size(); ++category) {
            const int level = levels[category];
            // 0 is the untouched default and -1 the repaired value: both mean
            // "nothing chosen" and need no repair.
            if (level == 0 || level == -1) continue;
            // Levels below -1 or above 30 fail here too, because IsValidVariant tests the mask
            // range first.
            if (IsValidVariant(static_cast<int>(room), static_cast<int>(category), level)) continue;
            engine::Log::Warning("[DecorManager] The variant in use, " +
                                 Describe(static_cast<int>(room), static_cast<int>(category), level) +
                                 ", does not exist; nothing is shown");
            levels[category] = -1;
            changed = true;
        }
    }
    return changed;
}

int DecorManager::CountOwnedWithCurrency(std::string_view currency) const {
    int count = 0;
    for (const DecorDataRow& row : rows)
        if (row.Currency_ == currency && IsOwned(row.CategoryIdx_, row.OptionsIdx_)) ++count;
    return count;
}
