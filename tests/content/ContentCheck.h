/*
 * Takes cell texts apart for the table tests and hands back strings of its own, so a result does
 * not depend on the text it came from. The parsers for conditions and amounts return nullopt when
 * a text has another form, which lets a caller run through mixed lists and skip what does not
 * concern it. ParseDecorBought builds on SplitCondition, and both amount parsers let IsDigits
 * approve the number before converting it. Nothing here keeps state.
 */
#pragma once
// Small text helpers shared by the content validator tests. The tables hold
// their cells as plain strings; these take apart the few cell languages the
// validators look into (requirement conditions, "N name" amounts).
#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can have for bytes above 127.
inline std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

inline std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Removes the space character only; tabs and line breaks stay.
inline std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out += c;
    }
    return out;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a::b" gives "a", "" and "b", and an
// empty text gives one empty piece.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The cast cuts off the fraction, so 2.5 becomes 2 and differs. The value has to lie within the
// range of long long.
inline bool IsWholeNumber(float value) { return value == static_cast<float>(static_cast<long long>(value)); }

inline bool IsDigits(std::string_view text) {
    // The empty check is needed because all_of is true for an empty range. Signs, blanks and
    // points are refused as well.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "decor_bought:TV >= 1" -> key "decor_bought", value "TV >= 1".
struct Condition {
    std::string key;
    std::string value;
};

// Splits at the first colon, so later colons stay in the value. Without a colon the whole text is
// the key.
inline Condition SplitCondition(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

// The decor condition "decor_bought:[ROOM#]CATEGORY >= 1".
struct DecorBought {
    std::string room;      // empty when the list's own room is meant
    std::string category;  // upper case as written
};

inline std::optional<DecorBought> ParseDecorBought(std::string_view text) {
    Condition condition = SplitCondition(text);
    const std::string suffix = " >= 1";
    // The size check demands at least one character before the suffix and keeps the subtraction in
    // the comparison from going below zero.
    if (condition.key != "decor_bought" || condition.value.size() <= suffix.size() ||
        condition.value.compare(condition.value.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    std::string target = condition.value.substr(0, condition.value.size() - suffix.size());
    // "decor_bought:FRONT_PORCH#WINDOW >= 1" has the target "FRONT_PORCH#WINDOW", which gives the
    // room "FRONT_PORCH" and the category "WINDOW".
    std::size_t hash = target.find('#');
    if (hash == std::string::npos) return DecorBought{{}, target};
    return DecorBought{target.substr(0, hash), target.substr(hash + 1)};
}

// The amount-first entry of the reward-text language: "15 lumber".
struct Amount {
    int count = 0;
    std::string name;
};

inline std::optional<Amount> ParseAmountFirst(std::string_view text) {
    // The first blank ends the number, so the name may contain blanks itself.
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank + 1 >= text.size()) return std::nullopt;
    std::string_view number = text.substr(0, blank);
    if (!IsDigits(number)) return std::nullopt;
    return Amount{std::stoi(std::string(number)), std::string(text.substr(blank + 1))};
}

// The amount-after-plus entry: "money +150".
inline std::optional<Amount> ParseAmountAfterPlus(std::string_view text) {
    // Searches from the end, so the name may contain " +". In "money +150" it is found at 5: the
    // number starts at 7 and the name is the first five characters.
    std::size_t plus = text.rfind(" +");
    if (plus == std::string_view::npos || plus == 0) return std::nullopt;
    std::string_view number = text.substr(plus + 2);
    if (!IsDigits(number)) return std::nullopt;
    return Amount{std::stoi(std::string(number)), std::string(text.substr(0, plus))};
}

template <typename Range>
std::set<std::string> ToSet(const Range& range) {
    return std::set<std::string>(std::begin(range), std::end(range));
}

}  // namespace content_check
