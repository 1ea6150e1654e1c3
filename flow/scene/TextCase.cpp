#include "flow/scene/TextCase.h"

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
    if (c == 0xFF) return 0x178;                               // ÿ
    if (c == 0x131) return U'I';                               // dotless ı
    if (c == 0x17F) return U'S';                               // long s
    // Latin Extended-A pairs each capital with its small letter; the pairs
    // start on an even code point in three runs and on an odd one in two.
    const bool evenPairs = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (evenPairs && (c % 2) == 1) return c - 1;
    if (oddPairs && (c % 2) == 0) return c - 1;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string ToUpperText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(UpperOf(lead));
            ++i;
            continue;
        }
        // Only two-byte sequences hold letters this maps; longer ones and
        // stray bytes pass through as they are.
        if ((lead & 0xE0) == 0xC0 && lead >= 0xC2 && i + 1 < utf8.size() &&
            IsContinuation(static_cast<unsigned char>(utf8[i + 1]))) {
            const char32_t c = (char32_t(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            if (c == 0xDF) {
                out += "SS";
            } else {
                AppendUtf8(out, UpperOf(c));
            }
            i += 2;
            continue;
        }
        out += utf8[i];
        ++i;
    }
    return out;
}
