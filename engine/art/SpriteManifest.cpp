/*
 * Parses manifest text into sprite definitions and reads typed values back out of their params. A
 * faulty line is dropped whole with a numbered error, while the lines around it still load. Params
 * are kept as raw strings, so a bad colour or number goes unnoticed here and shows only when
 * ColorParam or FloatParam is asked for it.
 */
#include "engine/art/SpriteManifest.h"

#include <charconv>
#include <sstream>

#include "engine/text/RichText.h"

namespace engine {

std::optional<Color> SpriteDef::ColorParam(const std::string& key) const {
    auto it = params.find(key);
    if (it == params.end()) return std::nullopt;
    return ParseColor(it->second);
}

float SpriteDef::FloatParam(const std::string& key, float fallback) const {
    auto it = params.find(key);
    if (it == params.end()) return fallback;
    float v = fallback;
    auto& s = it->second;
    // Only the start of the text has to be a number: "12px" gives 12, while "px" or an
    // out-of-range value gives the fallback.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : fallback;
}

namespace {
std::optional<uint32_t> ParseCodePoint(std::string_view token) {
    if (token.starts_with("U+") || token.starts_with("u+")) token.remove_prefix(2);
    // Six hex digits are enough for the highest code point, 10FFFF. The check of p below refuses
    // tokens with a tail that is not hex.
    if (token.empty() || token.size() > 6) return std::nullopt;
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), v, 16);
    if (ec != std::errc() || p != token.data() + token.size() || v > 0x10FFFF) return std::nullopt;
    return v;
}

bool ParseSize(const std::string& value, int& w, int& h) {
    auto x = value.find('x');
    // The whole text must be a number from 1 to 4096, so "0", "-5" and "12px" fail.
    auto num = [](std::string_view s, int& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 4096;
    };
    // A single number means a square: "96" gives 96 by 96. With an x both halves must be valid, so
    // "128x" and "1x2x3" are refused.
    if (x == std::string::npos) {
        if (!num(value, w)) return false;
        h = w;
        return true;
    }
    return num(std::string_view(value).substr(0, x), w) && num(std::string_view(value).substr(x + 1), h);
}
}  // namespace

ManifestParseResult ParseSpriteManifest(std::string_view text) {
    ManifestParseResult result;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream tokens(line);
        std::vector<std::string> parts;
        for (std::string t; tokens >> t;) parts.push_back(t);
        // Only a line's first token can start a comment; a later # belongs to a value such as
        // fill=#FFF3D6.
        if (parts.empty() || parts[0].front() == '#') continue;
        auto error = [&](const std::string& what) {
            result.errors.push_back("line " + std::to_string(number) + ": " + what);
        };
        if (parts.size() < 2) {
            error("no kind for " + parts[0]);
            continue;
        }
        SpriteDef def;
        def.name = parts[0];
        def.kind = parts[1];
        bool ok = true;
        // The first bad token ends the loop, so a line reports at most one error.
        for (std::size_t i = 2; i < parts.size() && ok; ++i) {
            auto eq = parts[i].find('=');
            if (eq == std::string::npos) {
                // Tokens without "=" are code points and are accepted for emoji only; their order
                // is kept, as a sequence of several can form one glyph.
                auto cp = def.kind == "emoji" ? ParseCodePoint(parts[i]) : std::nullopt;
                if (!cp) {
                    error("bad token " + parts[i]);
                    ok = false;
                } else {
                    def.codePoints.push_back(*cp);
                }
                continue;
            }
            // Splits at the first "=", so the value may contain more of them. A repeated key keeps
            // its last value.
            std::string key = parts[i].substr(0, eq), value = parts[i].substr(eq + 1);
            if (key == "size") {
                if (!ParseSize(value, def.width, def.height)) {
                    error("bad size " + value);
                    ok = false;
                }
            } else {
                def.params[key] = value;
            }
        }
        if (ok && def.kind == "emoji" && def.codePoints.empty()) {
            error("emoji without code points: " + def.name);
            ok = false;
        }
        // Duplicate names are not checked here; they are all returned in file order.
        if (ok) result.sprites.push_back(std::move(def));
    }
    return result;
}

std::string EncodeUtf8(const std::vector<uint32_t>& codePoints) {
    std::string out;
    // Lead byte first, then six bits per following byte: 1FA99 becomes F0 9F AA 99.
    for (uint32_t c : codePoints) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace engine
