// Content lookups the reward and requirement languages share.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "content/generated/DecorData.h"
#include "content/generated/Shop.h"
#include "core/RoomID.h"
#include "core/utilities/RewardTextParts.h"
#include "core/utilities/Utilities.h"

std::vector<const ShopRow*> Utilities::GetShopRowsByType(std::string_view type) {
    std::vector<const ShopRow*> rows;
    for (const ShopRow& row : Shop::Instance().Rows)
        if (row.Type_ == type) rows.push_back(&row);
    return rows;
}

const std::vector<std::string>& Utilities::GetDecorNames(int room) {
    // The table names a category on its first row only; later rows of the
    // category leave the cell empty.
    static const std::array<std::vector<std::string>, RoomIDCount> names = [] {
        std::array<std::vector<std::string>, RoomIDCount> byRoom;
        for (const DecorDataRow& row : DecorData::Instance().Rows) {
            if (row.RoomIdx_ < 0 || row.RoomIdx_ >= RoomIDCount || row.CategoryIdx_ < 0) continue;
            auto& list = byRoom[row.RoomIdx_];
            if (static_cast<int>(list.size()) <= row.CategoryIdx_) list.resize(row.CategoryIdx_ + 1);
            if (list[row.CategoryIdx_].empty()) list[row.CategoryIdx_] = RewardText::Lower(row.Category_);
        }
        return byRoom;
    }();
    static const std::vector<std::string> none;
    if (room < 0 || room >= RoomIDCount) return none;
    return names[room];
}

int Utilities::GetDecorCategoryIndex(int room, std::string_view category) {
    const std::vector<std::string>& names = GetDecorNames(room);
    const std::string lower = RewardText::Lower(category);
    const auto found = std::find(names.begin(), names.end(), lower);
    if (found == names.end())
        throw std::out_of_range("[Utilities] Room " + std::to_string(room) + " has no decor category " + lower);
    return static_cast<int>(found - names.begin());
}
