/*
 * Awake runs once: it takes the language from the save record, has CaptionFor turn it into a
 * caption, and writes that in capitals to the text on the same object.
 */
#include "flow/scene/LoadingText.h"

#include "core/save/SaveManager.h"
#include "flow/scene/TextCase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

std::string LoadingText::CaptionFor(LanguagesID language) const {
    switch (language) {
        case LanguagesID::EN: return "Now Loading...";
        case LanguagesID::DE: return "Wird geladen ...";
        case LanguagesID::ES: return "Cargando...";
        case LanguagesID::FR: return "Chargement en cours...";
        case LanguagesID::IT: return "Caricando...";
        case LanguagesID::NL: return "Laden...";
        case LanguagesID::PT: return "Carregando...";
    }
    // The switch has no default label, so a language without a case drops through to here.
    return defaultText;
}

void LoadingText::Awake() {
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("[LoadingText] No text on " + gameObject()->name);
        return;
    }
    // Without a record (a screen shown before start-up) there is no
    // language to choose; the default caption serves.
    const PlayerData* record = SaveManager::playerData();
    const std::string caption = record ? CaptionFor(record->currentLanguage) : defaultText;
    // Capitals come last so that defaultText gets them too; "Laden..." is shown as "LADEN...".
    text->SetText(ToUpperText(caption));
}
