#pragma once
// The one font choice every text under a FontSwitchText takes.
#include <string>

#include "engine/core/Component.h"
#include "engine/text/TextLayout.h"

class FontSwitchManager : public engine::ComponentOf<FontSwitchManager> {
public:
    static constexpr const char* kTypeName = "FontSwitchManager";
    static inline std::string currentFontName = "Body";
    static inline engine::FontFace _currentFontAsset = engine::FontFace::Body;

    static engine::FontFace CurrentFontAsset() { return _currentFontAsset; }
    static void SetCurrentFontAsset(engine::FontFace font);
    static std::string FontName(engine::FontFace font);

    void Awake() override { SetCurrentFontAsset(engine::FontFace::Body); }
};

// Gives every text under its object (inactive ones too) the current font.
class FontSwitchText : public engine::ComponentOf<FontSwitchText> {
public:
    static constexpr const char* kTypeName = "FontSwitchText";
    void Start() override;
};
