/*
 * Answers every button with PlayButtonClick, whatever text comes with it.
 */
#include "core/title/WLicenses.h"

#include "core/title/TitleActions.h"
#include "engine/core/GameObject.h"

void WLicenses::OnButtonClick(const std::string&) { PlayButtonClick(); }
