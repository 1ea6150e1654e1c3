// Content lookups the reward and requirement languages share.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "content/generated/DecorData.h"
#include "content/generated/Shop.h"
#include "core/RoomID.h"
#include "core/save/DecorCatalogue.h"
#include "core/utilities/RewardTextParts.h"
#include "core/utilities/Utilities.h"

// Looks up rows and names in shared content tables for callers. The shop lookup returns pointers
// into the Shop instance's own Rows, so they hold only while that container stays unchanged, and
// an unknown type gives an empty list. The decor lookup turns a category into its position among
// the room's names.
std::vector<const ShopRow*> Utilities::GetShopRowsByType(std::string_view type) {
    std::vector<const ShopRow*> rows;
    for (const ShopRow& row : Shop::Instance().Rows)
        if (row.Type_ == type) rows.push_back(&row);
    return rows;
}

const std::vector<std::string>& Utilities::GetDecorNames(int room) { return DecorCatalogue::Shipped().Names(room); }

int Utilities::GetDecorCategoryIndex(int room, std::string_view category) {
    const std::vector<std::string>& names = GetDecorNames(room);
    // Only the requested category is lowered, so the stored names must already be lower case to
    // match.
    const std::string lower = RewardText::Lower(category);
    const auto found = std::find(names.begin(), names.end(), lower);
    // An unknown category throws, so callers never receive a sentinel index.
    if (found == names.end())
        throw std::out_of_range("[Utilities] Room " + std::to_string(room) + " has no decor category " + lower);
    return static_cast<int>(found - names.begin());
}
