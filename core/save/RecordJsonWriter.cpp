/*
 * Formats numbers and text for RecordJsonWriter. Numbers go through to_chars, which yields the
 * shortest digits that read back to the same value, and Shape then lays those digits out in plain
 * or exponent form. Text goes through AppendString, which escapes special characters and relies on
 * Utf8Length to copy only whole, valid sequences.
 */
#include "core/save/RecordJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace recordjson {

namespace {

// `scientific` is the shortest digits in the form "-d.ddde+XX"; rewrite them
// as plain digits while the exponent is below `plainLimit` and not under -4.
std::string Shape(std::string_view scientific, int plainLimit) {
    bool negative = !scientific.empty() && scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    size_t e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c != '.') digits += c;
    // The part after the e keeps its sign; atoi reads "+15" as 15 and "-05" as -5.
    int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    // 1e-05 falls below the limit and becomes "1E-05", while 1e-04 stays plain. The exponent is
    // padded to at least two digits.
    if (exponent >= plainLimit || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    // 1.2e-04 has digits 12 and exponent -4, so three zeros follow the point: 0.00012.
    if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
        return out;
    }
    // Number of digits before the point: 5e+01 gives 2 and is padded to "50.0", 1.2345e+02 gives 3
    // and becomes "123.45".
    size_t whole = size_t(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0') + ".0";
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

template <class F>
std::string Format(F value, int plainLimit) {
    // Shape needs digits and an exponent, so NaN and the infinities have to leave before it.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The value keeps its own type here. Widened to double, the float 0.1 would come out as
    // 0.10000000149011612.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return Shape(std::string_view(buf, size_t(end - buf)), plainLimit);
}

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Smallest code point allowed for each length, indexed by n. It rejects overlong forms: C0 80
    // decodes to 0, which is below 0x80. Surrogates are refused as well.
    static constexpr uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

// The limits differ by precision: 1e7 gives "10000000.0" as a double but "1E+07" as a float.
std::string FormatDouble(double value) { return Format(value, 15); }
std::string FormatFloat(float value) { return Format(value, 7); }

void AppendString(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Each continue here resumes the for loop, so an escaped byte skips the code after the
        // switch.
        switch (c) {
            case '"': out += "\\\""; ++i; continue;
            case '\\': out += "\\\\"; ++i; continue;
            case '\b': out += "\\b"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            default: break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++i;
            continue;
        }
        size_t n = Utf8Length(s, i);
        // Steps over a single byte, so a valid sequence right after a bad byte is still found.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        // U+0085, U+2028 and U+2029 break lines in some readers.
        std::string_view seq = s.substr(i, n);
        if (seq == "\xC2\x85") out += "\\u0085";
        else if (seq == "\xE2\x80\xA8") out += "\\u2028";
        else if (seq == "\xE2\x80\xA9") out += "\\u2029";
        else out += seq;
        i += n;
    }
    out += '"';
}

}  // namespace recordjson
