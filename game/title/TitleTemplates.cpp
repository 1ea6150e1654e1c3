/*
 * Binds window template paths to their builders; the functions are passed, not called, so no
 * window is built here.
 */
#include "game/title/TitleScene.h"
#include "game/title/TitleTemplates.h"
#include "engine/core/Resources.h"

void RegisterTitleTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate("Windows/AllScene/WSettings", BuildWSettings);
    Resources::RegisterTemplate("Windows/Title/WChangeLanguage", BuildWChangeLanguage);
    Resources::RegisterTemplate("Windows/Title/WChangeName", BuildWChangeName);
    Resources::RegisterTemplate("Windows/Title/WConfirmExit", BuildWConfirmExit);
    Resources::RegisterTemplate("Windows/Title/WStartConfirmation", BuildWStartConfirmation);
    Resources::RegisterTemplate("Windows/Title/WCredits", BuildWCredits);
    // The credits builder serves two paths, so a change to it shows under both the title and the
    // decor names.
    Resources::RegisterTemplate("Windows/Decor/WCredits", BuildWCredits);
    Resources::RegisterTemplate("Windows/Decor/WLicenses", BuildWLicenses);
    Resources::RegisterTemplate("Windows/Title/WExtras", BuildWExtras);
}
