/*
 * Reads up to four emoji settings from a sprite's parameters and works out where their copies go.
 * EmojiInlays collects the entries, has CodePoints and ParseBox turn their text into numbers, and
 * drops an entry that fails to parse. InlayCell later scales the stored fractions to pixels and
 * divides by the repeat count, which EmojiInlays keeps at 1 or more.
 */
#include "engine/art/EmojiInlay.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace engine {

namespace {

// "1F469-200D-1F4BB" gives three values. One bad token discards the whole sequence, so an empty
// result means failure.
std::vector<uint32_t> CodePoints(std::string_view text) {
    std::vector<uint32_t> out;
    while (!text.empty()) {
        const auto dash = text.find('-');
        const std::string_view token = text.substr(0, dash);
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v, 16);
        if (token.empty() || ec != std::errc() || p != token.data() + token.size() || v > 0x10FFFF) return {};
        out.push_back(v);
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
        if (text.empty()) return {};  // a sequence may not end in a joiner's dash
    }
    return out;
}

bool ParseBox(std::string_view text, Rect& box) {
    float v[4];
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',');
        const std::string_view token = text.substr(0, comma);
        auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v[i]);
        if (ec != std::errc() || p != token.data() + token.size()) return false;
        // The first three numbers need a comma after them and the fourth must have none.
        if ((comma == std::string_view::npos) != (i == 3)) return false;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    if (v[2] <= 0 || v[3] <= 0) return false;
    box = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

std::vector<EmojiInlay> EmojiInlays(const SpriteDef& def) {
    std::vector<EmojiInlay> out;
    for (const std::string suffix : {"", "2", "3", "4"}) {
        auto emoji = def.params.find("emoji" + suffix);
        if (emoji == def.params.end()) continue;
        EmojiInlay inlay;
        inlay.codePoints = CodePoints(emoji->second);
        if (inlay.codePoints.empty()) continue;
        // A missing box keeps the full-sprite default; an unreadable one drops the entry.
        if (auto at = def.params.find("at" + suffix); at != def.params.end() && !ParseBox(at->second, inlay.box)) continue;
        inlay.repeat = std::max(1, int(def.FloatParam("repeat" + suffix, 1)));
        out.push_back(std::move(inlay));
    }
    return out;
}

// Box 0.2,0.3,0.6,0.5 with repeat 3 in 100 x 100: copy 1 is 20 x 50 at x 40, y 30 + 4 = 34.
Rect InlayCell(const EmojiInlay& inlay, int index, int w, int h) {
    const float cellW = inlay.box.width * float(w) / float(inlay.repeat);
    const float cellH = inlay.box.height * float(h);
    const float drop = (inlay.repeat > 1 && index % 2 == 1) ? cellH * 0.08f : 0;
    return {inlay.box.x * float(w) + cellW * float(index), inlay.box.y * float(h) + drop, cellW, cellH};
}

}  // namespace engine
