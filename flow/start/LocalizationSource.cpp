/*
 * Loads the translation tables on the first Awake in the process; later ones only reapply the
 * stored language.
 */
#include "flow/start/LocalizationSource.h"

#include "flow/start/Constants.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"

namespace {
bool tablesLoaded = false;
}

void LocalizationSource::Awake() {
    engine::Localization& localization = engine::Localization::Instance();
    if (!tablesLoaded) {
        localization.LoadFromResources();
        // Set after the load, so a load that throws is tried again.
        tablesLoaded = true;
    }
    if (engine::Preferences::HasKey(Constants::PP_LANGUAGE))
        localization.SetLanguage(engine::Preferences::GetString(Constants::PP_LANGUAGE));
}
