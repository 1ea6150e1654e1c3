#pragma once
// The "now loading" caption of a loading screen, in the player's language
// and in capitals, set once when the text's object is created.
#include <string>

#include "core/LanguagesID.h"
#include "engine/core/Component.h"

class LoadingText : public engine::ComponentOf<LoadingText> {
public:
    static constexpr const char* kTypeName = "LoadingText";

    // The caption for a language the game has no caption for.
    std::string defaultText;

    // The caption (before upper-casing) for `language`, or `defaultText`.
    std::string CaptionFor(LanguagesID language) const;

    void Awake() override;
};
