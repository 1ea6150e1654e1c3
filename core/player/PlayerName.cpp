/*
 * Cleans a name in one decoding pass followed by trimming. Sequences that decode and are not
 * dropped are kept as a code point next to its source bytes, so the trims and the length cut count
 * code points while the result copies the original bytes unchanged.
 */
#include "core/player/PlayerName.h"

#include <cstdint>
#include <vector>

namespace {

// Decodes one UTF-8 sequence at `i`; false for a malformed or overlong one.
bool DecodeUtf8(std::string_view s, std::size_t& i, uint32_t& cp, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // The last byte read is at i + extra, so that index must lie inside the text: E2 82 alone has
    // extra 2 and size 2 and fails here, before the loop could read past the end.
    if (i + std::size_t(extra) >= s.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest code point that needs each length, indexed by extra. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    length = std::size_t(extra) + 1;
    return true;
}

bool IsDropped(uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;     // C0, DEL, C1
    if (cp == 0x2028 || cp == 0x2029) return true;                  // line and paragraph separators
    if ((cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069)) return true;  // bidi overrides
    return false;
}

bool IsBlank(uint32_t cp) { return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B); }

}  // namespace

std::string SanitizePlayerName(std::string_view typed) {
    struct Piece {
        uint32_t cp;
        std::string_view bytes;
    };
    std::vector<Piece> kept;
    for (std::size_t i = 0; i < typed.size();) {
        uint32_t cp = 0;
        std::size_t length = 1;
        if (!DecodeUtf8(typed, i, cp, length)) {
            ++i;  // a stray byte is dropped on its own
            continue;
        }
        if (!IsDropped(cp)) kept.push_back({cp, typed.substr(i, length)});
        i += length;
    }
    std::size_t first = 0, last = kept.size();
    while (first < last && IsBlank(kept[first].cp)) ++first;
    while (last > first && IsBlank(kept[last - 1].cp)) --last;
    // The limit counts from the first non-blank: first 2 and last 30 become 2 and 18.
    if (last - first > std::size_t(kMaxPlayerNameLength)) last = first + std::size_t(kMaxPlayerNameLength);
    // The cut may leave a blank at the end.
    while (last > first && IsBlank(kept[last - 1].cp)) --last;
    std::string out;
    for (std::size_t k = first; k < last; ++k) out += kept[k].bytes;
    return out;
}

