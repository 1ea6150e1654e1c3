/*
 * Builds two maps from the priced decor rows, names and variants per room, and answers lookups
 * from them. Lookups go through find, so asking for an unknown room adds no entry and yields a
 * shared empty list.
 */
#include "core/save/DecorCatalogue.h"

#include <set>

#include "content/generated/DecorData.h"

std::string DecorCatalogue::CategoryName(std::string_view cell) {
    std::string name(cell);
    for (char& c : name) {
        if (c == ' ') c = '_';
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

DecorCatalogue DecorCatalogue::FromRows(const std::vector<DecorDataRow>& rows) {
    DecorCatalogue catalogue;
    std::map<int, std::set<int>> seen;
    for (const DecorDataRow& row : rows) {
        if (row.Currency_.empty()) continue;
        std::vector<std::string>& names = catalogue.names[row.RoomIdx_];
        // Insert succeeds only for a category's first row in a room. Rows with categories 2, 0, 2
        // give two names, with category 2's name at position 0, so a position in names need not
        // equal the category index; options still receives all three rows.
        if (seen[row.RoomIdx_].insert(row.CategoryIdx_).second) names.push_back(CategoryName(row.Category_));
        catalogue.options[row.RoomIdx_][row.CategoryIdx_].push_back(row.OptionsIdx_);
    }
    return catalogue;
}

const DecorCatalogue& DecorCatalogue::Shipped() {
    static const DecorCatalogue shipped = FromRows(DecorData::Instance().Rows);
    return shipped;
}

const std::vector<std::string>& DecorCatalogue::Names(int room) const {
    static const std::vector<std::string> none;
    const auto found = names.find(room);
    return found == names.end() ? none : found->second;
}

const std::vector<int>& DecorCatalogue::Variants(int room, int category) const {
    static const std::vector<int> none;
    const auto perRoom = options.find(room);
    if (perRoom == options.end()) return none;
    const auto found = perRoom->second.find(category);
    return found == perRoom->second.end() ? none : found->second;
}
