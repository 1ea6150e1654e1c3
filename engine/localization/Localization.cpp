/*
 * Holds one key-to-text table per language and looks texts up in the current one, then in the
 * fallback language. Tables come from tab-separated text, either merged from the resource folders
 * or set one at a time by LoadTable. Translate does the lookup, and Format passes its result
 * through FormatPlaceholders. Changing the language only switches which table is read and raises
 * onLanguageChanged, so all tables stay loaded.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

const std::vector<std::string>& Localization::SupportedLanguages() {
    static const std::vector<std::string> codes{"EN", "DE", "ES", "FR", "IT", "NL", "PT"};
    return codes;
}

bool Localization::IsSupported(std::string_view code) {
    for (auto& c : SupportedLanguages())
        if (c == code) return true;
    return false;
}

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

namespace {
// Works in a single pass, so an escaped backslash followed by n stays a backslash and an n instead
// of becoming a line break. Unknown escapes and a lone backslash at the end are kept as written.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char n = text[i + 1];
            if (n == 'n') { out += '\n'; ++i; continue; }
            if (n == 't') { out += '\t'; ++i; continue; }
            if (n == '\\') { out += '\\'; ++i; continue; }
        }
        out += text[i];
    }
    return out;
}
}  // namespace

// One entry per line: the key ends at the first tab, and later tabs belong to the value. Lines
// without a tab or with an empty key are skipped, and a repeated key keeps its last value.
std::map<std::string, std::string, std::less<>> ParseTranslationTable(std::string_view tsv) {
    std::map<std::string, std::string, std::less<>> table;
    std::size_t pos = 0;
    while (pos < tsv.size()) {
        std::size_t end = tsv.find('\n', pos);
        if (end == std::string_view::npos) end = tsv.size();
        std::string_view line = tsv.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // This also means that a key cannot begin with '#'.
        if (line.empty() || line.front() == '#') continue;
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        table[std::string(line.substr(0, tab))] = Unescape(line.substr(tab + 1));
    }
    return table;
}

void Localization::LoadFromResources() {
    // Each part of the game keeps its texts in a folder of its own
    // (Localization/<part>/<LANG>.tsv), so the tables can be edited apart;
    // a language's table is all of them together.
    std::vector<std::string> parts{""};
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Localization", ec))
        if (entry.is_directory()) parts.push_back(entry.path().filename().string() + "/");
    // Directory order is unspecified. Sorting makes overrides repeatable: the empty part, the
    // files directly in Localization, loads first, and a later part wins when both define a key.
    std::sort(parts.begin(), parts.end());
    for (auto& code : SupportedLanguages()) {
        tables[code].clear();
        bool found = false;
        for (auto& part : parts) {
            auto text = Resources::TryLoadText("Localization/" + part + code + ".tsv");
            if (!text) continue;
            found = true;
            for (auto& [key, value] : ParseTranslationTable(*text)) tables[code][key] = value;
        }
        // One file in any part is enough; the warning means that none was found.
        if (!found) Log::Warning("[Localization] No table for language " + code);
    }
}

void Localization::LoadTable(const std::string& lang, std::string_view tsv) {
    // Replaces the language's whole table, unlike the merging in LoadFromResources, and does not
    // check that the language is supported.
    tables[lang] = ParseTranslationTable(tsv);
}

void Localization::Clear() {
    tables.clear();
    warnedKeys.clear();
}

bool Localization::SetLanguage(const std::string& code) {
    if (!IsSupported(code)) {
        Log::Warning("[Localization] Unsupported language: " + code);
        return false;
    }
    // Choosing the current language again succeeds without notifying anyone.
    if (code == language) return true;
    // Set before the event is raised, so listeners that call Translate already get the new
    // language.
    language = code;
    onLanguageChanged.Raise(language);
    return true;
}

// The result points into the table and is valid only until that entry is removed, as reloading or
// Clear does.
const std::string* Localization::Find(const std::string& lang, std::string_view key) const {
    auto t = tables.find(lang);
    if (t == tables.end()) return nullptr;
    auto it = t->second.find(key);
    return it == t->second.end() ? nullptr : &it->second;
}

bool Localization::HasKey(std::string_view key) const {
    return Find(language, key) || Find(kFallbackLanguage, key);
}

std::string Localization::Translate(std::string_view key) const {
    if (auto* text = Find(language, key)) return *text;
    const std::string* english = Find(kFallbackLanguage, key);
    // The insert succeeds only the first time, so each key warns once per language: "title|DE" is
    // logged once, while "title|FR" can still warn later.
    if (warnedKeys.insert(std::string(key) + "|" + language).second) {
        if (english)
            Log::Warning("[Localization] Missing translation in " + language + ": " + std::string(key));
        else
            Log::Warning("[Localization] Unknown key: " + std::string(key));
    }
    // An unknown key is returned as its own text, so the caller always gets something to show.
    return english ? *english : std::string(key);
}

std::string Localization::Format(std::string_view key, const std::vector<std::string>& args) const {
    return FormatPlaceholders(Translate(key), args);
}

// Replaces {0}, {1} and so on by the argument of that index. With "3" and "5", "{0}/{1} {9}"
// becomes "3/5 {9}": an index without an argument stays as written. Inserted text is not scanned
// again, so braces inside an argument are harmless.
std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i + 1);
            // Allows one to three characters between the braces, which also keeps index small.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') { numeric = false; break; }
                    index = index * 10 + std::size_t(c - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace engine
