#pragma once
// The player's language lives in three places that must agree: the record,
// the preference "language" (read at the next start before the record) and
// the localisation's current language.
#include <string>

#include "core/LanguagesID.h"

// Stores `language` in all three and requests a save; the localisation raises
// its language-changed event when the language really changes.
void ApplyPlayerLanguage(LanguagesID language);

// The member name ("EN", "DE", ...) of a language; "EN" for a value that
// names none.
std::string LanguageCodeOf(LanguagesID language);
// The number of languages, and the one at a position of the enumeration.
int LanguageCount();
LanguagesID LanguageAt(int index);
