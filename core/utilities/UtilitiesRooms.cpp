// Questions on the player's rooms, decor and collectable items. The record
// is taken from SaveManager at every call; none is held.
#include <algorithm>

#include "content/generated/DecorData.h"
#include "content/generated/ItemCollection.h"
#include "core/save/DecorCatalogue.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"

namespace {

// The mask of [room][category] in one of the record's per-room lists, 0 when
// the record or the entry is missing.
int MaskAt(const RecordList<std::vector<int32_t>>& masks, int room, int category) {
    // Negative indexes are refused before the cast, since as a size they would become huge numbers
    // and read past the list.
    if (!masks || room < 0 || room >= static_cast<int>(masks->size())) return 0;
    const std::vector<int32_t>& perCategory = (*masks)[room];
    // The category is checked against this room's own list, because the rooms' lists need not be
    // equally long.
    if (category < 0 || category >= static_cast<int>(perCategory.size())) return 0;
    return perCategory[category];
}

// Scans the whole decor table and returns the first row that matches all three indexes. The
// pointer leads into the table's own rows, so the caller must not free it.
const DecorDataRow* FindDecorRow(int room, int category, int variant) {
    for (const DecorDataRow& row : DecorData::Instance().Rows)
        if (row.CategoryIdx_ == category && row.OptionsIdx_ == variant && row.RoomIdx_ == room) return &row;
    return nullptr;
}

}  // namespace

// The position in the flag list is the room id, so flags 1, 0, 1 give the ids 0 and 2, in
// ascending order. Without a record or a flag list the result is empty.
std::vector<int> Utilities::GetUnlockedRoomID() {
    std::vector<int> rooms;
    const PlayerData* record = SaveManager::playerData();
    if (!record || !record->roomUnlocked) return rooms;
    for (std::size_t i = 0; i < record->roomUnlocked->size(); ++i)
        if ((*record->roomUnlocked)[i]) rooms.push_back(static_cast<int>(i));
    return rooms;
}

// The lambdas capture nothing and fetch the record when called, so a DecorQueries object stays
// usable after the record is replaced. Without a record each yes-or-no question is answered with
// false.
DecorQueries DecorQueries::FromRecord() {
    DecorQueries queries;
    queries.categoryCount = [](int room) { return DecorCatalogue::Shipped().CategoryCount(room); };
    queries.variants = [](int room, int category) { return DecorCatalogue::Shipped().Variants(room, category); };
    queries.isUnlocked = [](int room, int category, int variant) {
        const PlayerData* record = SaveManager::playerData();
        return record && Utilities::TestBinaryIntValue(MaskAt(record->decorItemUnlocked, room, category), variant);
    };
    // No room is passed here: the record's current room is read at call time. The answer therefore
    // matches isUnlocked only when that one is asked about the current room, as canBoughtDecor
    // does.
    queries.isOwned = [](int category, int variant) {
        const PlayerData* record = SaveManager::playerData();
        return record &&
               Utilities::TestBinaryIntValue(MaskAt(record->decorItemBought, record->currentRoom, category), variant);
    };
    // A price equal to the coins held counts as affordable.
    queries.hasAmount = [](double price) {
        const PlayerData* record = SaveManager::playerData();
        return record && price <= record->totalCoins;
    };
    return queries;
}

bool Utilities::canBoughtDecor() { return canBoughtDecor(DecorQueries::FromRecord()); }

// Tells whether the current room offers at least one variant that is unlocked, not yet bought and
// affordable, and stops at the first. The queries can be replaced, but the current room still
// comes from the record and the price from the decor table.
bool Utilities::canBoughtDecor(const DecorQueries& queries) {
    const PlayerData* record = SaveManager::playerData();
    if (!record) return false;
    const int room = record->currentRoom;
    const int categories = queries.categoryCount(room);
    for (int category = 0; category < categories; ++category) {
        for (int variant : queries.variants(room, category)) {
            const DecorDataRow* row = FindDecorRow(room, category, variant);
            // A variant the table does not price cannot be bought.
            if (!row) continue;
            if (queries.isUnlocked(room, category, variant) && !queries.isOwned(category, variant) &&
                queries.hasAmount(row->Price_))
                return true;
        }
    }
    return false;
}

// The comparison is exact, including letter case. Null means the name is unknown, and callers must
// test for it, as DecorManager::HasEnoughMaterialsFor does.
const ItemCollectionRow* Utilities::GetItemCollectionByName(std::string_view name) {
    for (const ItemCollectionRow& row : ItemCollection::Instance().Rows)
        if (row.Name_ == name) return &row;
    return nullptr;
}
