/*
 * Holds one shared font choice and its name, and copies it to texts when their FontSwitchText
 * starts.
 */
#include "ui/widgets/FontSwitchManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void FontSwitchManager::SetCurrentFontAsset(engine::FontFace font) {
    _currentFontAsset = font;
    currentFontName = FontName(font);
}

std::string FontSwitchManager::FontName(engine::FontFace font) {
    return font == engine::FontFace::Title ? "Title" : "Body";
}

void FontSwitchText::Start() {
    // The font is read once here; a later SetCurrentFontAsset does not touch these texts.
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true))
        text->font = FontSwitchManager::CurrentFontAsset();
}
