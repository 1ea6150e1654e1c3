#pragma once
// The decor catalogue as the decor table gives it: per room the category
// names in the order each category first appears, and per category the
// variant numbers of its rows. Only priced rows (a currency is named) count.
// Everything below the decor subsystem reads the catalogue from here; the
// decor manager builds its own maps from the same rows.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class DecorDataRow;

struct DecorCatalogue {
    std::map<int, std::vector<std::string>> names;          // room -> category names
    std::map<int, std::map<int, std::vector<int>>> options;  // room -> category -> variants

    static DecorCatalogue FromRows(const std::vector<DecorDataRow>& rows);
    // Built once from the shipped table.
    static const DecorCatalogue& Shipped();

    // "Table Lamp" -> "table_lamp".
    static std::string CategoryName(std::string_view cell);

    // Empty for a room the catalogue does not have.
    const std::vector<std::string>& Names(int room) const;
    // Empty for an unknown room or category.
    const std::vector<int>& Variants(int room, int category) const;
    int CategoryCount(int room) const { return static_cast<int>(Names(room).size()); }
};
