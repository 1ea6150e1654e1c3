/*
 * Trims and splits without copying: the results are views into the caller's text, which must
 * outlive them. Trim works on whole UTF-8 sequences, trying the one-byte spaces first and then the
 * table of wider ones.
 */
#include "content/ContentText.h"

#include <array>

namespace {

// UTF-8 forms of the white space code points above ASCII.
constexpr std::array<std::string_view, 19> kWideSpaces = {
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
    "\xE2\x81\x9F", "\xE3\x80\x80",
};

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1C' && c <= '\x1F'); }

// Length of the white space that starts (front) or ends (back) the text.
size_t WideSpaceAt(std::string_view text, bool front) {
    auto matches = [&](std::string_view space) {
        return front ? text.starts_with(space) : text.ends_with(space);
    };
    // The first match is enough, since no entry is the start or end of another. Each entry begins
    // with a lead byte, so in valid UTF-8 a match at the back cannot be the tail of some other
    // character.
    for (auto space : kWideSpaces) {
        if (matches(space)) return space.size();
    }
    return 0;
}

}  // namespace

std::string_view ContentText::Trim(std::string_view text) {
    while (!text.empty()) {
        if (IsAsciiSpace(text.front())) {
            text.remove_prefix(1);
        } else if (size_t n = WideSpaceAt(text, true)) {
            text.remove_prefix(n);
        } else {
            break;
        }
    }
    while (!text.empty()) {
        if (IsAsciiSpace(text.back())) {
            text.remove_suffix(1);
        } else if (size_t n = WideSpaceAt(text, false)) {
            text.remove_suffix(n);
        } else {
            break;
        }
    }
    return text;
}

std::vector<std::string_view> ContentText::SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // Steps over the separator. After the last piece this passes text.size() and ends the
        // loop, so "a||b|" gives "a" and "b".
        start = end + 1;
    }
    return pieces;
}
