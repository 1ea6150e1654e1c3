/*
 * Checks how a key becomes text: lookup in the current language, fallback, filling of
 * placeholders, and the completeness of the shipped tables. Tables are lines of key, tab and text;
 * most tests feed small ones to their own Localization object, while the last reads the real files
 * through Resources. LogCapture has to exist before the lookups whose warnings are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"

using namespace engine;

TEST(Localization, FallsBackToEnglishThenTheKeyAndWarnsOncePerKey) {
    LogCapture capture;
    Localization loc;
    // The doubled backslash puts a backslash and an n into the table, since a real line break
    // would end the entry; Translate gives back a real one.
    loc.LoadTable("EN", "# comment\nhello\tHello\nonly_en\tEnglish only\nmulti\tLine 1\\nLine 2\n");
    loc.LoadTable("DE", "hello\tHallo\n");
    ASSERT_TRUE(loc.SetLanguage("DE"));
    EXPECT_EQ(loc.Translate("hello"), "Hallo");
    EXPECT_EQ(loc.Translate("only_en"), "English only");
    EXPECT_EQ(loc.Translate("nope"), "nope");
    EXPECT_EQ(loc.Translate("nope"), "nope");
    EXPECT_EQ(loc.Translate("multi"), "Line 1\nLine 2");
    EXPECT_EQ(capture.Count("[Localization] Unknown key: nope"), 1);
    EXPECT_EQ(capture.Count("[Localization] Missing translation in DE: only_en"), 1);
    EXPECT_TRUE(loc.HasKey("only_en"));
    EXPECT_FALSE(loc.HasKey("nope"));
}

TEST(Localization, LanguageChangeRaisesTheEventAndRefusesUnknownCodes) {
    LogCapture capture;
    Localization loc;
    std::vector<std::string> seen;
    loc.onLanguageChanged.Subscribe([&](const std::string& code) { seen.push_back(code); });
    // No table is loaded here, so a language is accepted for being supported, not for having
    // texts.
    EXPECT_TRUE(loc.SetLanguage("FR"));
    EXPECT_TRUE(loc.SetLanguage("FR"));  // no change, no event
    EXPECT_FALSE(loc.SetLanguage("XX"));
    EXPECT_EQ(loc.GetLanguage(), "FR");
    EXPECT_EQ(seen, std::vector<std::string>{"FR"});
    EXPECT_TRUE(capture.Contains("[Localization] Unsupported language: XX"));
}

TEST(Localization, PlaceholdersAreFilledAfterTranslation) {
    Localization loc;
    loc.LoadTable("EN", "reward\t{0} coins for {1}\n");
    EXPECT_EQ(loc.Format("reward", {"100", "you"}), "100 coins for you");
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // With arguments a and b, {1}{0}{1} gives bab. An index without an argument and braces without
    // a number stay as written.
    const Case cases[] = {
        {"{1}{0}{1}", "ba" "b"}, {"{2} stays", "{2} stays"}, {"{x} {} {", "{x} {} {"}, {"{0}}", "a}"},
    };
    for (auto& c : cases) EXPECT_EQ(FormatPlaceholders(c.pattern, {"a", "b"}), c.expected) << c.pattern;
}

TEST(Localization, EveryShippedLanguageHasEveryEnglishKeyOfEachPart) {
    std::vector<std::string> parts;
    // Parts are found by listing folders, so a new part is checked without touching this test.
    for (auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Localization"))
        if (entry.is_directory()) parts.push_back(entry.path().filename().string());
    ASSERT_FALSE(parts.empty());
    for (auto& part : parts) {
        auto english = ParseTranslationTable(Resources::LoadText("Localization/" + part + "/EN.tsv"));
        // An empty English table would let the key loop below pass without checking anything.
        EXPECT_FALSE(english.empty()) << part;
        for (auto& code : Localization::SupportedLanguages()) {
            auto table = ParseTranslationTable(Resources::LoadText("Localization/" + part + "/" + code + ".tsv"));
            for (auto& [key, text] : english) EXPECT_TRUE(table.count(key)) << part << "/" << code << " lacks " << key;
        }
    }
}
