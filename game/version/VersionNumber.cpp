/*
 * Turns dotted version texts into lists of two to four numbers and orders such lists part by part,
 * the first difference deciding.
 */
#include "game/version/VersionNumber.h"

#include <charconv>

std::optional<std::vector<int>> ParseVersionNumber(std::string_view text) {
    std::vector<int> parts;
    for (;;) {
        const auto dot = text.find('.');
        const auto piece = text.substr(0, dot);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Rejects empty pieces, signs, trailing characters and numbers too large for int, so
        // "1..2", "1.-2" and "1.2b" all fail.
        if (piece.empty() || piece.front() < '0' || piece.front() > '9' || error != std::errc() || end != piece.data() + piece.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (parts.size() > 4) return std::nullopt;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < 2) return std::nullopt;
    return parts;
}

int CompareVersionNumbers(const std::vector<int>& a, const std::vector<int>& b) {
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        // When one list runs out first it is the lower one: 1.2 comes before 1.2.0.
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
