/*
 * Turns text with markup into a flat list of runs: text, sprites and line breaks, each with its
 * finished style. ParseRichText builds a Parser for one call; its Run walks the characters,
 * gathers plain text in pending and passes what stands between angle brackets to Tag. Text is
 * flushed before a style changes, so it keeps the style it was written under. Markup that is not
 * understood stays in the text as it is. StripRichText reuses the parser, while EscapeRichText
 * keeps its input from being read as tags.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <charconv>
#include <functional>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One byte in gives one byte out, so offsets found in the lowered copy also fit the original,
// which Tag relies on. The cast matters because tolower is undefined for negative char values, as
// UTF-8 bytes may be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
    return s;
}

// The value of `key=` inside a tag body ("sprite name=\"money\"" -> money).
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
    // A hit counts only as a whole word followed by an equals sign. In "filename=a name=b" the
    // first hit lies inside filename, so the search moves on and gives b.
    std::size_t at = body.find(key);
    while (at != std::string_view::npos) {
        std::size_t eq = at + key.size();
        while (eq < body.size() && body[eq] == ' ') ++eq;
        if (eq < body.size() && body[eq] == '=' && (at == 0 || body[at - 1] == ' ')) {
            std::size_t start = eq + 1;
            while (start < body.size() && body[start] == ' ') ++start;
            std::size_t end;
            if (start < body.size() && (body[start] == '"' || body[start] == '\'')) {
                end = body.find(body[start], start + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return body.substr(start + 1, end - start - 1);
            }
            end = body.find(' ', start);
            if (end == std::string_view::npos) end = body.size();
            return body.substr(start, end - start);
        }
        at = body.find(key, at + 1);
    }
    return std::nullopt;
}

// A percentage is of the base size, a signed number is added to the current one, and a plain
// number stands alone. With base 20 and current 30, 150% gives 30, +4 gives 34, -4 gives 26 and 40
// gives 40; a plain 0 is refused, while -100 is clamped to 1.
std::optional<float> ParseSize(std::string_view value, float current, float base) {
    value = Trim(value);
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
    bool positive = !value.empty() && value.front() == '+';
    // from_chars takes a leading minus but not a plus. The minus therefore stays in the number,
    // and adding it to the current size subtracts.
    if (positive) value.remove_prefix(1);
    float number = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
    // Text is laid out in pixels cast to integers: a size must be a finite
    // number, and one far beyond any screen is brought back within reach.
    constexpr float MinSize = 1.0f, MaxSize = 500.0f;
    if (!std::isfinite(number)) return std::nullopt;
    float size = number;
    if (percent) size = base * number / 100.0f;
    else if (relative) size = current + number;
    else if (number <= 0) return std::nullopt;
    if (!std::isfinite(size)) return std::nullopt;
    return std::clamp(size, MinSize, MaxSize);
}

class Parser {
public:
    Parser(const TextStyle& base, bool rich) : base(base), rich(rich) { styles.push_back(base); }

    std::vector<TextRun> Run(std::string_view s) {
        std::size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '\n') {
                Flush();
                runs.push_back({TextRun::Kind::LineBreak, "", styles.back()});
                ++i;
            } else if (c == '\r') {
                ++i;
            } else if (rich && c == '<') {
                std::size_t close = s.find('>', i + 1);
                if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                } else {
                    // Only the one opening bracket becomes text when Tag refuses, and scanning
                    // resumes right behind it. So a stray less-than sign that pairs with the end
                    // of a later tag does not swallow that tag.
                    pending += c;
                    ++i;
                }
            } else {
                pending += c;
                ++i;
            }
        }
        Flush();
        return std::move(runs);
    }

private:
    void Flush() {
        if (pending.empty()) return;
        // Neighbouring text of the same style joins, which keeps runs few.
        if (!runs.empty() && runs.back().kind == TextRun::Kind::Text && runs.back().style == styles.back())
            runs.back().text += pending;
        else
            runs.push_back({TextRun::Kind::Text, pending, styles.back()});
        pending.clear();
    }

    // Each open tag remembers what it changes, so closing tags out of order
    // undoes exactly that tag's change.
    struct OpenTag {
        std::string name;
        std::function<void(TextStyle&)> apply;
    };

    void Push(std::string name, std::function<void(TextStyle&)> apply) {
        Flush();
        TextStyle style = styles.back();
        apply(style);
        styles.push_back(style);
        open.push_back({std::move(name), std::move(apply)});
    }

    // The search starts at the innermost tag, so of two nested colours the later one closes first.
    // The styles are then rebuilt from the base by replaying the tags still open: with b and i
    // open, closing b leaves text that is italic but not bold.
    bool Pop(std::string_view name) {
        // Closing a tag that is not open is kept as text.
        for (std::size_t k = open.size(); k-- > 0;) {
            if (open[k].name == name) {
                Flush();
                open.erase(open.begin() + long(k));
                styles.resize(1);
                for (auto& tag : open) {
                    TextStyle style = styles.back();
                    tag.apply(style);
                    styles.push_back(style);
                }
                return true;
            }
        }
        return false;
    }

    // False makes Run keep the bracket as text, so each refusal must come before any flush or
    // push. Names are matched on the lowered copy; sprite names are cut from the original body.
    bool Tag(std::string_view body) {
        if (body.empty()) return false;
        std::string lower = Lower(body);
        std::string_view b = lower;
        if (b.front() == '/') {
            std::string_view name = Trim(b.substr(1));
            return Pop(name);
        }
        const TextStyle& style = styles.back();
        if (b == "b") { Push("b", [](TextStyle& s) { s.bold = true; }); return true; }
        if (b == "i") { Push("i", [](TextStyle& s) { s.italic = true; }); return true; }
        if (b == "br" || b == "br/" || b == "br /") {
            Flush();
            runs.push_back({TextRun::Kind::LineBreak, "", styles.back()});
            return true;
        }
        if (b.starts_with("color=") || b.starts_with("color =")) {
            auto color = ParseColor(Trim(body.substr(body.find('=') + 1)));
            if (!color) return false;
            Push("color", [c = *color](TextStyle& s) { s.color = c; });
            return true;
        }
        if (b.starts_with("#")) {
            auto color = ParseColor(body);
            if (!color) return false;
            // Pushed under the name color, so the short form is closed by the ordinary closing
            // color tag.
            Push("color", [c = *color](TextStyle& s) { s.color = c; });
            return true;
        }
        if (b.starts_with("size=") || b.starts_with("size =")) {
            auto size = ParseSize(b.substr(b.find('=') + 1), style.size, base.size);
            if (!size) return false;
            Push("size", [v = *size](TextStyle& s) { s.size = v; });
            return true;
        }
        if (b.starts_with("sprite")) {
            // Names keep their case: sprite names are case-sensitive.
            std::string_view original = body.substr(6);
            auto name = Attribute(original, "name");
            // The short form, sprite=coin, is tried when there is no name attribute.
            if (!name && !original.empty() && original.front() == '=') name = Trim(original.substr(1));
            if (!name || name->empty()) return false;
            Flush();
            runs.push_back({TextRun::Kind::Sprite, std::string(*name), styles.back()});
            return true;
        }
        return false;
    }

    TextStyle base;
    bool rich;
    // Holds the base style at the bottom and one more entry for each open tag, so back() is valid
    // throughout.
    std::vector<TextStyle> styles;
    std::vector<OpenTag> open;
    std::vector<TextRun> runs;
    std::string pending;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        text.remove_prefix(1);
        int v[8];
        for (std::size_t k = 0; k < text.size(); ++k) {
            // The index is tested before the write, so a ninth digit is refused without touching
            // the array.
            if (k >= 8 || (v[k] = HexDigit(text[k])) < 0) return std::nullopt;
        }
        // Multiplying by 17 doubles a digit: f is 15 * 17 = 255, the same as ff.
        if (text.size() == 3)
            return Color::RGBA8(v[0] * 17, v[1] * 17, v[2] * 17);
        if (text.size() == 6 || text.size() == 8) {
            int a = text.size() == 8 ? v[6] * 16 + v[7] : 255;
            return Color::RGBA8(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], a);
        }
        return std::nullopt;
    }
    static const std::pair<const char*, Color> names[] = {
        {"white", Color::White()},        {"black", Color::Black()},
        {"red", Color(1, 0, 0)},          {"green", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},         {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)},    {"purple", Color(0.63f, 0.13f, 0.94f)},
        {"grey", Color(0.5f, 0.5f, 0.5f)}, {"gray", Color(0.5f, 0.5f, 0.5f)},
    };
    std::string lower = Lower(text);
    for (auto& [n, c] : names)
        if (lower == n) return c;
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base, bool rich) {
    return Parser(base, rich).Run(markup);
}

// Sprites leave nothing behind, a br tag becomes a newline, and unknown tags stay as text.
std::string StripRichText(std::string_view markup) {
    std::string out;
    for (auto& run : ParseRichText(markup, TextStyle{})) {
        if (run.kind == TextRun::Kind::Text) out += run.text;
        else if (run.kind == TextRun::Kind::LineBreak) out += '\n';
    }
    return out;
}

// Each opening bracket grows by three bytes, which stay in the text: StripRichText does not take
// them out again.
std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "\xE2\x80\x8B";  // a zero-width space: the parser sees no tag
    }
    return out;
}

}  // namespace engine
