#pragma once
// The game's language code (a LanguagesID member name) for a system language
// given by its English name; English for every language the game lacks.
#include <string>
#include <string_view>

std::string LanguageCodeForSystemLanguage(std::string_view systemLanguage);
