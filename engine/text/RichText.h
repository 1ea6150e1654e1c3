#pragma once
// Rich text markup as the game writes it: <color=#RRGGBB[AA]> or a colour
// name, <size=40> / <size=150%>, <b>, <i>, <br>, <sprite name="money">, and
// plain line breaks. The parser turns it into flat runs of one style; tags it
// does not know stay in the text as written, so a typo shows on screen rather
// than swallowing words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    Color color = Color::White();
    float size = 24;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // the text, or the sprite's name
    TextStyle style;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// With rich = false only line breaks are interpreted.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base, bool rich = true);

// "#RGB", "#RRGGBB", "#RRGGBBAA" or one of a few names ("red", "white", ...).
std::optional<Color> ParseColor(std::string_view text);

// The text without any markup (for measuring input fields and logs).
std::string StripRichText(std::string_view markup);

// `text` made safe to put inside rich text: every "<" is followed by an
// invisible zero-width space, so nothing a player typed is read as a tag and
// "<color=red>" shows as written.
std::string EscapeRichText(std::string_view text);

}  // namespace engine
