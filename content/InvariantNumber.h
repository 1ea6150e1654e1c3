#pragma once
// Numbers written by the design spreadsheet, read in the invariant format
// with every number style allowed: surrounding white space, one leading or
// trailing sign, parentheses for a negative value, "," between the digits of
// the whole part, one ".", an exponent and the invariant currency sign "¤".
// Reading never throws; a text that is not such a number, or whose value
// does not fit the type, is a failure.
#include <cstdint>
#include <optional>
#include <string_view>

class InvariantNumber {
public:
    // Whole numbers only: digits after the point must all be zero (after the
    // exponent is applied), so "1.00" and "15e-1" fail only if not whole.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};
