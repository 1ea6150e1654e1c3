// Number texts in the player's language and the small numeric helpers.
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"

namespace {

// The separators of each language's number culture (en-US, de-DE, es-ES,
// fr-FR, it-IT, nl-NL, pt-PT). French and Portuguese group with a no-break
// space (U+00A0) so a number never breaks across lines; the narrow variant
// is avoided because the game's fonts do not all carry it.
struct NumberCulture {
    std::string_view group;
    std::string_view decimal;
};

constexpr std::string_view kNoBreakSpace = "\u00A0";

constexpr std::array<NumberCulture, 7> kCultures{{
    {",", "."},            // EN
    {".", ","},            // DE
    {".", ","},            // ES
    {kNoBreakSpace, ","},  // FR
    {".", ","},            // IT
    {".", ","},            // NL
    {kNoBreakSpace, ","},  // PT
}};

const NumberCulture& CultureOf(LanguagesID language) {
    auto index = static_cast<std::size_t>(language);
    return index < kCultures.size() ? kCultures[index] : kCultures[0];
}

std::string GroupDigits(std::string_view digits, std::string_view separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Integer and two-digit fraction of |number|, rounded half away from zero on
// the exact decimal value of the double (glibc prints it exactly).
std::pair<std::string, std::string> TwoDecimalDigits(double magnitude) {
    std::array<char, 400> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.60f", magnitude);
    std::string text(buffer.data());
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, 2);
    const bool roundUp = text[point + 3] >= '5';
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) ++digits[i];
        else digits.insert(digits.begin(), '1');
    }
    return {digits.substr(0, digits.size() - 2), digits.substr(digits.size() - 2)};
}

}  // namespace

LanguagesID Utilities::CurrentNumberLanguage() {
    if (const PlayerData* record = SaveManager::playerData()) return record->currentLanguage;
    return LanguagesID::EN;
}

std::string Utilities::AddCommas(double number) { return AddCommas(number, CurrentNumberLanguage()); }
std::string Utilities::AddCommas(float number) { return AddCommas(static_cast<double>(number), CurrentNumberLanguage()); }
std::string Utilities::AddCommas(int number) { return AddCommas(number, CurrentNumberLanguage()); }

std::string Utilities::AddCommas(double number, LanguagesID language) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    const NumberCulture& culture = CultureOf(language);
    auto [whole, fraction] = TwoDecimalDigits(std::fabs(number));
    // A value that rounds to zero shows no sign: "-0.00" on a counter reads as a fault.
    const bool negative = number < 0 && (whole != "0" || fraction != "00");
    return (negative ? "-" : "") + GroupDigits(whole, culture.group) + std::string(culture.decimal) + fraction;
}

std::string Utilities::AddCommas(int number, LanguagesID language) {
    const long long value = number;  // so the smallest int has a magnitude
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + GroupDigits(digits, CultureOf(language).group);
}

bool Utilities::Approximately(float a, float b, float tolerance) { return b - tolerance <= a && a <= b + tolerance; }
bool Utilities::Approximately(double a, double b, double tolerance) { return b - tolerance <= a && a <= b + tolerance; }

int Utilities::BitCount(int value) { return value > 0 ? std::popcount(static_cast<uint32_t>(value)) : 0; }

namespace {
uint32_t BitAt(int position) { return uint32_t{1} << (static_cast<uint32_t>(position) & 31u); }
}  // namespace

bool Utilities::TestBinaryIntValue(int value, int position) { return (static_cast<uint32_t>(value) & BitAt(position)) != 0; }

int Utilities::SetBinaryIntValue(int value, int position) {
    return static_cast<int>(static_cast<uint32_t>(value) | BitAt(position));
}
