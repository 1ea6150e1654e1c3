/*
 * Looks the name up by exact, case-sensitive match: "German" gives "DE", while "german", "Polish"
 * and "English" itself all reach the "EN" fallback.
 */
#include "flow/start/LanguageCode.h"

#include <array>
#include <utility>

std::string LanguageCodeForSystemLanguage(std::string_view systemLanguage) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 6> codes{{
        {"Dutch", "NL"},
        {"French", "FR"},
        {"German", "DE"},
        {"Italian", "IT"},
        {"Portuguese", "PT"},
        {"Spanish", "ES"},
    }};
    for (const auto& [name, code] : codes)
        if (name == systemLanguage) return code;
    return "EN";
}
