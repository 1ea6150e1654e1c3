/*
 * Opens fonts through SDL_ttf and measures text with them. Fonts::Get turns a face, size and style
 * into a file name, finds the file, and keeps the result, including a failure, in one shared cache
 * that owns the fonts. TtfTextMeasurer asks that cache for the font on each call and hands the
 * work to its fixed metrics when it gets null, so layout goes on without font files.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
const char* FileFor(FontFace face, bool bold) {
    if (face == FontFace::Title) return bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Bold.ttf";
    return bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}
}  // namespace

Fonts& Fonts::Instance() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() { CloseAll(); }

// Pointers handed out by Get are dead after this. Cached failures are forgotten too, so the next
// Get looks for the file again.
void Fonts::CloseAll() {
    for (auto& [key, font] : open)
        if (font) TTF_CloseFont(font);
    open.clear();
}

std::string Fonts::FindFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    if (const char* env = std::getenv("DWELLORY_FONTS")) folders.emplace_back(env);
    folders.emplace_back("/usr/share/fonts/truetype/comfortaa");
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/truetype/noto");
    folders.emplace_back("/usr/share/fonts/truetype");
    for (auto& folder : folders) {
        std::error_code ec;
        // The error_code form keeps a folder that cannot be read from throwing; it counts as not
        // having the file.
        if (fs::exists(folder / fileName, ec)) return (folder / fileName).string();
    }
    return {};
}

TTF_Font* Fonts::Get(FontFace face, int pixelSize, bool bold, bool italic) {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_tuple(int(face), pixelSize, bold, italic);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("[Fonts] TTF_Init failed: ") + TTF_GetError());
        return open[key] = nullptr;
    }
    std::string file = FileFor(face, bold);
    std::string path = FindFontFile(file);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    // The log is kept per file, not per size: sizes 18 and 22 of one missing file leave two null
    // entries and one error.
    if (!font && !missingLogged[file]) {
        missingLogged[file] = true;
        Log::Error("[Fonts] Cannot open font " + file + (path.empty() ? " (not installed)" : ": " + std::string(TTF_GetError())));
    }
    // Comfortaa has no separate bold for a bold run inside a title; the body
    // face has a real bold file, so only italics are synthesised.
    if (font && italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return open[key] = font;
}

TtfTextMeasurer& TtfTextMeasurer::Shared() {
    static TtfTextMeasurer measurer;
    return measurer;
}

float TtfTextMeasurer::Advance(std::string_view text, FontFace face, const TextStyle& style) {
    TTF_Font* font = Fonts::Instance().Get(face, int(std::lround(style.size)), style.bold, style.italic);
    if (!font) return fallback.Advance(text, face, style);
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string copy(text);
    if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return fallback.Advance(text, face, style);
    return float(w);
}

float TtfTextMeasurer::LineHeight(FontFace face, float size) {
    // Measured with the regular style, so the result does not depend on bold or italic.
    TTF_Font* font = Fonts::Instance().Get(face, int(std::lround(size)), false);
    return font ? float(TTF_FontLineSkip(font)) : fallback.LineHeight(face, size);
}

float TtfTextMeasurer::Ascent(FontFace face, float size) {
    TTF_Font* font = Fonts::Instance().Get(face, int(std::lround(size)), false);
    return font ? float(TTF_FontAscent(font)) : fallback.Ascent(face, size);
}

}  // namespace engine
