#include <gtest/gtest.h>

#include <string>

#include "core/player/PlayerName.h"
#include "engine/text/RichText.h"

namespace {

struct NameCase {
    const char* typed;
    const char* stored;
};

TEST(PlayerName, IsCleanedBeforeItIsStored) {
    const NameCase cases[] = {
        {"Mia", "Mia"},
        {"  Mia  ", "Mia"},
        {"Mi\na\r", "Mia"},                         // line breaks
        {"\x1B[31mRed", "[31mRed"},                 // escape sequences lose their control byte
        {"A\x7F" "B\xC2\x85" "C", "ABC"},           // DEL and a C1 control (NEL)
        {"Li\xE2\x80\xAE" "ne", "Line"},            // a right-to-left override
        {"Ann\xE2\x80\xA8" "a", "Anna"},            // a line separator
        {"\xFF\xFEZo\xC3", "Zo"},                   // invalid and cut-off UTF-8
        {"\xC0\xAF" "x", "x"},                      // an overlong "/"
        {"Zo\xC3\xA9 \xF0\x9F\x8F\xA1", "Zo\xC3\xA9 \xF0\x9F\x8F\xA1"},  // accents and emoji stay
        {"\t \n", ""},
        {"", ""},
        {"<b>Bo</b>", "<b>Bo</b>"},  // kept as typed; escaped only when shown
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO PQR", "ABCDEFGHIJKLMNO"},  // no blank left at the cut
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
         "\xA9\xC3\xA9\xC3\xA9"},  // the cap counts letters, not bytes
    };
    for (const NameCase& c : cases) EXPECT_EQ(SanitizePlayerName(c.typed), c.stored) << "typed: " << c.typed;
}

TEST(PlayerName, EscapedTagsShowAsTyped) {
    for (const char* name : {"<color=red>Bo", "<b>x</b>", "<sprite name=\"coin\">", "a<br>b", "<size=80>"}) {
        const std::string escaped = engine::EscapeRichText(name);
        const auto runs = engine::ParseRichText("Hi " + escaped + "!", {});
        ASSERT_EQ(runs.size(), 1u) << name;
        EXPECT_EQ(runs[0].kind, engine::TextRun::Kind::Text);
        EXPECT_EQ(engine::StripRichText(runs[0].text), engine::StripRichText("Hi " + escaped + "!"));
        std::string visible = runs[0].text;
        for (std::size_t at; (at = visible.find("\xE2\x80\x8B")) != std::string::npos;) visible.erase(at, 3);
        EXPECT_EQ(visible, std::string("Hi ") + name + "!");
    }
}

}  // namespace
