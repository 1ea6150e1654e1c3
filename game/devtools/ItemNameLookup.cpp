/*
 * Compares the typed text with each name in order and gives the index of the first match.
 */
#include "game/devtools/ItemNameLookup.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Equal sizes are checked first because std::equal reads as many characters from `b` as `a`
    // has. The unsigned parameters keep tolower within its valid range.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

// With the names "Coin" and "Gem", typing "gEM" gives 1. Only whole names match, not beginnings.
int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& typed) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], typed)) return static_cast<int>(i);
    return -1;
}
