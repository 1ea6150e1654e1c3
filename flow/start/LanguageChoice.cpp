/*
 * Translates languages to codes and positions through the one table kLanguagesIDNames, and stores
 * a chosen language in every place that keeps it.
 */
#include "flow/start/LanguageChoice.h"

#include "core/save/SaveManager.h"
#include "flow/start/Constants.h"
#include "core/utilities/CoreEnumNames.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"

std::string LanguageCodeOf(LanguagesID language) {
    for (const auto& entry : kLanguagesIDNames)
        if (entry.value == language) return std::string(entry.name);
    return std::string(kLanguagesIDNames[0].name);
}

int LanguageCount() { return static_cast<int>(kLanguagesIDNames.size()); }

// The index is a position in the table, not an enum value; -1 or LanguageCount() gives the first
// entry.
LanguagesID LanguageAt(int index) {
    if (index < 0 || index >= LanguageCount()) return kLanguagesIDNames[0].value;
    return kLanguagesIDNames[static_cast<std::size_t>(index)].value;
}

// Needs an installed record, since playerData() is dereferenced directly. The localisation
// switches last, so its listeners already find the record and the preference updated.
void ApplyPlayerLanguage(LanguagesID language) {
    const std::string code = LanguageCodeOf(language);
    SaveManager::playerData()->currentLanguage = language;
    SaveManager::SaveGame(true, false, false);
    engine::Preferences::SetString(Constants::PP_LANGUAGE, code);
    engine::Preferences::Save();
    engine::Localization::Instance().SetLanguage(code);
}
