#pragma once
// The game's two faces, opened with SDL2_ttf on demand and kept per size:
// a rounded one for titles (Comfortaa) and a plain one with full Latin
// coverage for body text (DejaVu Sans). Works without a window; TTF_Init is
// done on first use.
#include <map>
#include <string>
#include <tuple>

#include "engine/text/TextLayout.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    static Fonts& Instance();
    ~Fonts();

    // Null (logged once) when the face's file is missing.
    TTF_Font* Get(FontFace face, int pixelSize, bool bold, bool italic = false);
    // Font files are looked up in DWELLORY_FONTS, then the Debian font folders.
    static std::string FindFontFile(const std::string& fileName);
    void CloseAll();

private:
    Fonts() = default;
    std::map<std::tuple<int, int, bool, bool>, TTF_Font*> open;
    std::map<std::string, bool> missingLogged;
};

// Measures with the real fonts, falling back to fixed metrics when a font
// file is missing so layout still works on a bare machine.
class TtfTextMeasurer final : public ITextMeasurer {
public:
    float Advance(std::string_view text, FontFace face, const TextStyle& style) override;
    float LineHeight(FontFace face, float size) override;
    float Ascent(FontFace face, float size) override;
    static TtfTextMeasurer& Shared();

private:
    FixedTextMeasurer fallback;
};

}  // namespace engine
