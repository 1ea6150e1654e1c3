/*
 * Works out the category bar for one room in two passes. The first finds the unlocked categories,
 * writes new unlocks into the player record and groups the categories by their requirements to
 * choose which ones show. The second compares prices and materials with what the player has to set
 * the badges. The caller gets plain flags, indexed by category, and does the drawing.
 */
#include "decor/shop/DecorBar.h"

#include <map>
#include <string>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "decor/DecorManager.h"
#include "decor/shop/DecorWallet.h"

namespace {

std::string Join(const std::vector<std::string>& texts) {
    std::string key;
    // The requirements {"a", "b"} become "a|b"; an empty list becomes an empty key, so categories
    // without requirements form one group.
    for (std::size_t i = 0; i < texts.size(); ++i) key += (i ? "|" : "") + texts[i];
    return key;
}

}  // namespace

DecorBarState ComputeDecorBar(DecorManager& manager, int room, const DecorWallet& wallet) {
    DecorBarState state;
    const int count = DecorManager::GetTotalDecorCount(room);
    // Sized before the early return, so a caller can index by category even when there is no
    // usable record.
    state.shown.assign(static_cast<std::size_t>(count), false);
    state.badge.assign(static_cast<std::size_t>(count), false);
    PlayerData* record = SaveManager::playerData();
    if (!record || !record->decorCategoryUnlocked || room < 0 ||
        room >= static_cast<int>(record->decorCategoryUnlocked->size()))
        return state;
    // A reference into the record, so the unlocks set below stay there.
    std::vector<bool>& categoryUnlocked = (*record->decorCategoryUnlocked)[static_cast<std::size_t>(room)];
    std::map<std::string, std::vector<int>> groups;
    std::string lastKey;
    bool anyUnlocked = false;
    for (int category = 0; category < count; ++category) {
        for (int variant : manager.Variants(room, category)) {
            const DecorDataRow* row = manager.FindRow(room, category, variant);
            if (!row) continue;
            const bool known = category < static_cast<int>(categoryUnlocked.size()) && categoryUnlocked[category];
            // A category already marked in the record skips the test, so an unlock is not taken
            // back if its requirements later fail.
            if (!known && !Utilities::CheckRequirements(room, row->Requirements_)) continue;
            if (category < static_cast<int>(categoryUnlocked.size())) categoryUnlocked[category] = true;
            // Overwritten by each unlocked category, so after the loop it holds the key of the
            // highest one. If categories 0 and 1 have key "a" and 2 and 3 have key "b", all
            // unlocked, only 2 and 3 show.
            lastKey = Join(row->Requirements_);
            groups[lastKey].push_back(category);
            anyUnlocked = true;
            if (manager.GetBoughtDecorCount(category, room) > 0) ++state.unlockedAndBought;
            // The first variant that passes settles the category; going on would enter it in a
            // group more than once.
            break;
        }
    }
    // Locked categories are not counted, so this holds only when each category is both unlocked
    // and bought.
    if (state.unlockedAndBought == count) {
        state.shown.assign(static_cast<std::size_t>(count), true);
    } else if (anyUnlocked) {
        for (int category : groups[lastKey]) state.shown[static_cast<std::size_t>(category)] = true;
    }
    const double coins = wallet.value ? wallet.value() : 0;
    for (int category = 0; category < count; ++category) {
        bool affordable = false, owned = false;
        for (int variant : manager.Variants(room, category)) {
            if (manager.IsOwned(category, variant, room)) {
                owned = true;
                break;
            }
            if (!manager.IsUnlocked(room, category, variant)) continue;
            const DecorDataRow* row = manager.FindRow(room, category, variant);
            if (!row) continue;
            if (row->Currency_ == "money" && coins >= row->Price_) affordable = true;
            if (row->Currency_ == "craft" && manager.HasEnoughMaterialsFor(category, variant)) affordable = true;
        }
        // One owned variant is enough to drop the badge, even if an earlier variant in the loop
        // was affordable.
        const bool badge = !owned && affordable;
        state.badge[static_cast<std::size_t>(category)] = badge;
        // A badge on a category the bar does not show must not raise the overall flag.
        if (badge && state.shown[static_cast<std::size_t>(category)]) state.anyShownBadge = true;
    }
    return state;
}
