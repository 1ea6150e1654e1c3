/*
 * Checks ParseRichText, which turns markup into a flat list of runs: text with its complete style,
 * sprites and line breaks. Describe writes such a list as one string, so a case is just a markup
 * and its expected picture. The last test covers the helpers that parse a colour and strip markup.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

using namespace engine;

namespace {
using K = TextRun::Kind;

// A compact picture of the runs: text runs as "text|size|b|#rrggbb", sprites
// as "[sprite]", line breaks as "/".
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        if (!out.empty()) out += " ";
        // Breaks and sprites leave the loop early, so their style never appears in the picture.
        if (r.kind == K::LineBreak) { out += "/"; continue; }
        if (r.kind == K::Sprite) { out += "[" + r.text + "]"; continue; }
        // Exactly enough for the hash, six digits and the terminator, provided the channels stay
        // within 0 to 1.
        char hex[8];
        // Adding 0.5 rounds to the nearest step; plain truncation could turn a channel of 128 /
        // 255 into 127.
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", int(r.style.color.r * 255 + 0.5f),
                      int(r.style.color.g * 255 + 0.5f), int(r.style.color.b * 255 + 0.5f));
        // The size is cut to a whole number, and alpha is not part of the picture.
        out += r.text + "|" + std::to_string(int(r.style.size)) + (r.style.bold ? "|b" : "") +
               (r.style.italic ? "|i" : "") + "|" + hex;
    }
    return out;
}
}  // namespace

TEST(RichText, ParsesTheMarkupTheGameWrites) {
    struct Case {
        const char* markup;
        const char* expected;
    };
    // Relative sizes build on the base of 20: 150% gives 30 and +4 gives 24. 1e39 is beyond the
    // range of a float (about 3.4e38), so it counts as infinite and stays text, while 1e30 is
    // finite and is capped at 500.
    const Case cases[] = {
        {"plain", "plain|20|#ffffff"},
        {"", ""},
        {"a<b>bold</b>c", "a|20|#ffffff bold|20|b|#ffffff c|20|#ffffff"},
        {"<color=#FF0000>red</color>", "red|20|#ff0000"},
        {"<color=\"#00ff00\">g</color>", "g|20|#00ff00"},
        {"<color=red>r</color>", "r|20|#ff0000"},
        {"<#0000ff>short form</color>", "short form|20|#0000ff"},
        {"<size=40>big</size>", "big|40|#ffffff"},
        {"<size=150%>pct</size>", "pct|30|#ffffff"},
        {"<size=+4>up</size>", "up|24|#ffffff"},
        {"<i>it</i>", "it|20|i|#ffffff"},
        {"one\ntwo", "one|20|#ffffff / two|20|#ffffff"},
        {"one<br>two", "one|20|#ffffff / two|20|#ffffff"},
        {"\n\n", "/ /"},
        {"pay <sprite name=\"money\"> 100", "pay |20|#ffffff [money]  100|20|#ffffff"},
        {"<sprite name=Gem_Red>", "[Gem_Red]"},
        {"<sprite=\"coin\">", "[coin]"},
        // Nesting: the inner colour ends, the bold goes on.
        {"<b>x<color=#ff0000>y</color>z</b>", "x|20|b|#ffffff y|20|b|#ff0000 z|20|b|#ffffff"},
        // Tags close out of order: closing the outer one keeps the inner style.
        {"<b><size=30>a</b>b</size>", "a|30|b|#ffffff b|30|#ffffff"},
        // Unknown or broken tags stay visible as text.
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2|20|#ffffff"},
        {"<blink>x</blink>", "<blink>x</blink>|20|#ffffff"},
        {"<color=#zzz>x</color>", "<color=#zzz>x</color>|20|#ffffff"},
        {"</b>x", "</b>x|20|#ffffff"},
        {"<sprite name=\"\">", "<sprite name=\"\">|20|#ffffff"},
        {"unclosed <b", "unclosed <b|20|#ffffff"},
        // Sizes are finite and within 1..500: not-a-size stays text, the rest is bounded.
        {"<size=inf>x</size>", "<size=inf>x</size>|20|#ffffff"},
        {"<size=nan>x</size>", "<size=nan>x</size>|20|#ffffff"},
        {"<size=1e39>x</size>", "<size=1e39>x</size>|20|#ffffff"},
        {"<size=1e30>x</size>", "x|500|#ffffff"},
        {"<size=+1e30>x</size>", "x|500|#ffffff"},
        {"<size=1e30%>x</size>", "x|500|#ffffff"},
        {"<size=-1000>x</size>", "x|1|#ffffff"},
        // A no-break space is ordinary text.
        {"10\xC2\xA0" "000", "10\xC2\xA0" "000|20|#ffffff"},
    };
    TextStyle base;
    base.size = 20;
    for (auto& c : cases) EXPECT_EQ(Describe(ParseRichText(c.markup, base)), c.expected) << "markup: " << c.markup;
}

TEST(RichText, PlainModeOnlyBreaksLines) {
    TextStyle base;
    base.size = 20;
    // The last argument turns tag parsing off, so the bold tags come out as text while the newline
    // still splits the runs.
    EXPECT_EQ(Describe(ParseRichText("<b>x</b>\ny", base, false)), "<b>x</b>|20|#ffffff / y|20|#ffffff");
}

TEST(RichText, ColoursAndStripping) {
    EXPECT_EQ(ParseColor("#fff"), Color::White());
    // Eight digits carry alpha last: 0x80 is 128, and the exact comparison needs the same division
    // by 255.
    EXPECT_EQ(ParseColor("#00000080")->a, 128 / 255.0f);
    // A colour that cannot be read gives an empty result, not a default colour; five digits fit no
    // accepted length.
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("teal-ish"));
    // A br tag becomes a newline, a sprite leaves nothing behind, and the other tags vanish around
    // their text.
    EXPECT_EQ(StripRichText("<b>Hi</b><br><sprite name=x><color=red>you</color>"), "Hi\nyou");
}
