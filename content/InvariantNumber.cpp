#include "content/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // "¤"

// A scanned number: value = 0.digits x 10^scale, digits without leading or
// trailing zeros (empty for zero).
struct ScannedNumber {
    bool negative = false;
    std::string digits;
    int64_t scale = 0;
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    std::optional<ScannedNumber> Scan() {
        ScannedNumber number;
        bool signSeen = false;
        bool parenthesis = false;
        bool currencySeen = false;

        // Leading part: blanks, one sign or "(", one currency sign. A blank
        // right after a sign ends the part, as the invariant format wants
        // the digits to follow the sign.
        while (pos < text.size()) {
            char c = text[pos];
            if (IsWhite(c) && !(signSeen && !currencySeen)) {
                ++pos;
            } else if (!signSeen && (c == '+' || c == '-')) {
                signSeen = true;
                number.negative = c == '-';
                ++pos;
            } else if (!signSeen && c == '(') {
                signSeen = true;
                parenthesis = true;
                number.negative = true;
                ++pos;
            } else if (!currencySeen && Match(kCurrencySign)) {
                currencySeen = true;
            } else {
                break;
            }
        }

        if (!ScanDigits(number)) return std::nullopt;
        ScanExponent(number);

        // Trailing part: blanks, one sign if none led, ")" closing "(", one
        // currency sign if none led.
        while (pos < text.size()) {
            char c = text[pos];
            if (IsWhite(c)) {
                ++pos;
            } else if (!signSeen && (c == '+' || c == '-')) {
                signSeen = true;
                number.negative = c == '-';
                ++pos;
            } else if (parenthesis && c == ')') {
                parenthesis = false;
                ++pos;
            } else if (!currencySeen && Match(kCurrencySign)) {
                currencySeen = true;
            } else {
                break;
            }
        }
        if (parenthesis || pos != text.size()) return std::nullopt;

        while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
        return number;
    }

private:
    bool Match(std::string_view token) {
        if (text.substr(pos, token.size()) != token) return false;
        pos += token.size();
        return true;
    }

    // Whole part (with "," between digits), then an optional "." and the
    // fraction. At least one digit must appear somewhere.
    bool ScanDigits(ScannedNumber& number) {
        bool anyDigit = false;
        bool point = false;
        while (pos < text.size()) {
            char c = text[pos];
            if (IsDigit(c)) {
                anyDigit = true;
                if (number.digits.empty() && c == '0') {
                    if (point) --number.scale;
                } else {
                    number.digits += c;
                    if (!point) ++number.scale;
                }
                ++pos;
            } else if (c == '.' && !point) {
                point = true;
                ++pos;
            } else if (c == ',' && anyDigit && !point) {
                ++pos;
            } else {
                break;
            }
        }
        return anyDigit;
    }

    // "e" or "E", an optional sign and at least one digit; anything else
    // leaves the letter for the trailing part (where it fails).
    void ScanExponent(ScannedNumber& number) {
        if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return;
        size_t at = pos + 1;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            ++at;
        }
        if (at >= text.size() || !IsDigit(text[at])) return;
        int64_t exponent = 0;
        while (at < text.size() && IsDigit(text[at])) {
            // Far beyond any float; keeps the sum from overflowing.
            if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
        number.scale += negative ? -exponent : exponent;
        pos = at;
    }

    std::string_view text;
    size_t pos = 0;
};

}  // namespace

std::optional<int32_t> InvariantNumber::ParseInt32(std::string_view text) {
    auto number = Scanner(text).Scan();
    if (!number) return std::nullopt;
    if (number->digits.empty()) return 0;
    const auto& digits = number->digits;
    // Every significant digit must stand before the point, and at most ten
    // of them fit 32 bits.
    if (number->scale < static_cast<int64_t>(digits.size()) || number->scale > 10) return std::nullopt;
    int64_t value = 0;
    for (int64_t i = 0; i < number->scale; ++i) {
        value = value * 10 + (i < static_cast<int64_t>(digits.size()) ? digits[i] - '0' : 0);
    }
    if (number->negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
    auto number = Scanner(text).Scan();
    if (!number) return std::nullopt;
    float zero = number->negative ? -0.0f : 0.0f;
    if (number->digits.empty()) return zero;
    // Outside these scales the value is surely beyond float or below its
    // smallest step; the precise edge is left to from_chars.
    if (number->scale > 40) return std::nullopt;
    if (number->scale < -50) return zero;

    std::string normal = "0.";
    // More digits than this cannot change a float's rounding in practice.
    normal += number->digits.substr(0, 120);
    normal += 'e';
    normal += std::to_string(number->scale);
    float value = 0;
    auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (number->scale > 0) return std::nullopt;
        return zero;
    }
    if (error != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return number->negative ? -value : value;
}
