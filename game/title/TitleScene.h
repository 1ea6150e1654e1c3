#pragma once
// The title scene and its windows.

// Builds the title scene into the active scene (the scene builder of
// SceneID::TitleScene).
void BuildTitleScene();

// Registers the title's window templates under "Windows/": "AllScene/WSettings",
// "Title/WChangeLanguage", "Title/WChangeName", "Title/WConfirmExit",
// "Title/WStartConfirmation", "Title/WCredits", "Decor/WCredits",
// "Decor/WLicenses" and "Title/WExtras".
void RegisterTitleTemplates();
