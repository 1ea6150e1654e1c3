/*
 * Parses a typed amount after trimming spaces and tabs, and accepts it only if the whole remaining
 * text is one number in range. Both public functions share the Parse template, so they fail alike.
 */
#include "game/devtools/DevNumberInput.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void FormatError(const std::string& text, const char* owner) {
    engine::Log::Exception(std::string("[") + owner + "] add", "Input string was not in a correct format: '" + text + "'");
}

template <class T>
std::optional<T> Parse(const std::string& text, const char* owner) {
    const std::string trimmed = Trimmed(text);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars does not take a leading plus sign, so "+5" is read from the 5.
    if (begin != end && *begin == '+') ++begin;
    T value{};
    auto [ptr, error] = std::from_chars(begin, end, value);
    // Requiring ptr to reach the end rejects "12abc", and "1.5" for an int, where parsing stops
    // early.
    bool ok = begin != end && error == std::errc() && ptr == end;
    // std::from_chars reads "inf" and "nan" as doubles, which are no usable amounts.
    if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(value);
    if (!ok) {
        FormatError(text, owner);
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> ParseDevDouble(const std::string& text, const char* owner) { return Parse<double>(text, owner); }
std::optional<int> ParseDevInt(const std::string& text, const char* owner) { return Parse<int>(text, owner); }
