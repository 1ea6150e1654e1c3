/*
 * Answers every button with the click, whatever its name.
 */
#include "game/title/WLicenses.h"

#include "game/title/TitleActions.h"
#include "engine/core/GameObject.h"

void WLicenses::OnButtonClick(const std::string&) { PlayButtonClick(); }
