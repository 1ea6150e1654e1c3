#pragma once
// Translation by key in the current language. The tables are one TSV file per
// language under "Localization/" (key TAB text, "#" starts a comment line,
// "\n" in a text is a line break). A key missing in the current language
// falls back to English, then to the key itself; each missing key is logged
// once so a forgotten translation shows up in the log without flooding it.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Events.h"

namespace engine {

class Localization {
public:
    static constexpr const char* kFallbackLanguage = "EN";
    // The languages the game ships, in menu order.
    static const std::vector<std::string>& SupportedLanguages();
    static bool IsSupported(std::string_view code);

    // The one instance the game uses; tests may build their own.
    static Localization& Instance();

    // Reads every supported language's table through Resources; a missing
    // table is logged and leaves that language empty.
    void LoadFromResources();
    // Replaces one language's table with parsed TSV text (tests, tools).
    void LoadTable(const std::string& language, std::string_view tsv);
    void Clear();

    // Unsupported codes are refused with a warning and change nothing.
    bool SetLanguage(const std::string& code);
    const std::string& GetLanguage() const { return language; }

    bool HasKey(std::string_view key) const;
    std::string Translate(std::string_view key) const;
    // Translates `key`, then replaces {0}, {1}, ... with the arguments.
    std::string Format(std::string_view key, const std::vector<std::string>& args) const;

    // Raised with the new language code after SetLanguage changed it.
    EventChannel<const std::string&> onLanguageChanged{"Localization"};

private:
    const std::string* Find(const std::string& lang, std::string_view key) const;
    std::string language = kFallbackLanguage;
    std::map<std::string, std::map<std::string, std::string, std::less<>>> tables;
    mutable std::set<std::string, std::less<>> warnedKeys;
};

// Replaces {0}, {1}, ... in `pattern`; a placeholder without an argument and
// any other brace text stay as they are.
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

// Parses "key<TAB>text" lines. Exposed for tests and tools.
std::map<std::string, std::string, std::less<>> ParseTranslationTable(std::string_view tsv);

}  // namespace engine
