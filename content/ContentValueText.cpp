/*
 * Writes numbers with std::to_chars, which ignores the locale, so the decimal separator is always
 * a point.
 */
#include "content/ContentValueText.h"

#include <charconv>
#include <cmath>

namespace {

std::string Fixed2(float value) {
    // The largest float has 39 whole digits; with sign, point and two decimals that is 43
    // characters, so the buffer suffices.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ContentValueText::Of(int32_t value) { return std::to_string(value); }

std::string ContentValueText::Of(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // std::to_chars writes a lower-case exponent, so 1e+10 becomes 1E+10.
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string ContentValueText::Of(bool value) { return value ? "True" : "False"; }

std::string ContentValueText::Of(Vector2 value) {
    std::string text = "(";
    text += Fixed2(value.x);
    text += ", ";
    text += Fixed2(value.y);
    text += ')';
    return text;
}
