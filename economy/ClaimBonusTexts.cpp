/*
 * Rewrites translated and gift texts in one pass from left to right, handling runs of digits or
 * letters as units and copying other characters unchanged.
 */
#include "economy/ClaimBonusTexts.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace {

// The cast matters: isdigit and isalpha are undefined for negative char values, which bytes of
// non-ASCII text can be.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A run of digits as an int; a run too long for one reads as the largest.
int RunValue(const std::string& run) {
    int value = 0;
    auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    (void)end;
    // Callers pass only digits, so the one possible error is a number out of range.
    return error == std::errc() ? value : INT_MAX;
}

}  // namespace

// Each run becomes one number whatever its length: "Pass 10 of 200" with levelReq 5 gives "Pass 5
// of 5".
std::string ClaimBonusDescription(const std::string& translated, int levelReq) {
    std::string out;
    const std::string number = std::to_string(levelReq);
    for (std::size_t i = 0; i < translated.size();) {
        if (!IsDigit(translated[i])) {
            out += translated[i++];
            continue;
        }
        while (i < translated.size() && IsDigit(translated[i])) ++i;
        out += number;
    }
    return out;
}

// Both callbacks must be set, as calling an empty std::function throws. Underscores count as
// letters, so "big_chest" asks for one icon.
std::string ClaimBonusRewardText(const std::vector<std::string>& gifts,
                                 const std::function<std::string(const std::string& name)>& icon,
                                 const std::function<std::string(int number)>& addCommas) {
    std::string out;
    for (std::size_t g = 0; g < gifts.size(); ++g) {
        if (g) out += " + ";
        const std::string& gift = gifts[g];
        for (std::size_t i = 0; i < gift.size();) {
            std::size_t end = i;
            if (IsLetter(gift[i])) {
                while (end < gift.size() && IsLetter(gift[end])) ++end;
                out += icon(gift.substr(i, end - i));
            } else if (IsDigit(gift[i])) {
                while (end < gift.size() && IsDigit(gift[end])) ++end;
                out += addCommas(RunValue(gift.substr(i, end - i)));
            } else {
                out += gift[end++];
            }
            // Each branch moves end at least one past i, so the loop always advances.
            i = end;
        }
    }
    return out;
}
