/*
 * Resolves sprite names to definitions and makes their images on demand. AddManifest and Define
 * fill defs; Get looks in images first and on a miss lets Make render an emoji or run a painter,
 * add the inlays and front layer and apply the colour effects. Unknown names and failed renders
 * get a labelled placeholder. The provider owns the cached surfaces and frees them on
 * redefinition, release or destruction, while nextVersion both numbers new images and tells
 * callers through Generation that something changed.
 */
#include "engine/art/SpriteProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/art/EmojiInlay.h"
#include "engine/art/PixelCanvas.h"
#include "engine/art/SurfaceOps.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

int SpriteImage::Width() const { return surface ? surface->w : 0; }
int SpriteImage::Height() const { return surface ? surface->h : 0; }

SpriteProvider& SpriteProvider::Instance() {
    static SpriteProvider provider;
    return provider;
}

SpriteProvider::SpriteProvider() = default;

SpriteProvider::~SpriteProvider() {
    ReleaseImages();
    // The font belongs to SDL_ttf, which may already be shut down at exit.
    if (emojiFont && TTF_WasInit()) TTF_CloseFont(emojiFont);
}

void SpriteProvider::LoadManifests() {
    for (auto& file : Resources::ListFolder("Art")) {
        auto text = Resources::TryLoadText("Art/" + file);
        if (text) AddManifest(*text, "Art/" + file);
    }
}

// Bad lines and unknown kinds are logged and skipped, and the rest of the manifest still loads. A
// name defined before is replaced, so the last manifest added wins.
void SpriteProvider::AddManifest(std::string_view text, std::string_view source) {
    auto parsed = ParseSpriteManifest(text);
    for (auto& e : parsed.errors) Log::Error("[SpriteProvider] " + std::string(source) + " " + e);
    for (auto& def : parsed.sprites) {
        if (def.kind != "emoji" && !IsPainter(def.kind)) {
            Log::Error("[SpriteProvider] " + std::string(source) + ": unknown kind " + def.kind + " for " + def.name);
            continue;
        }
        // Has to come before Define, because the move takes def's name with it.
        if (source == kSharedManifest) shared.insert(def.name);
        Define(std::move(def));
    }
}

void SpriteProvider::Define(SpriteDef def) {
    std::string name = def.name;
    if (auto old = defs.find(name); old != defs.end() && old->second == def) return;  // loaded again: keep the image
    // Dropping the old image makes the next Get render the new definition. This also replaces a
    // placeholder cached while the name was unknown. References that Get returned for this name
    // are dead from here on.
    if (auto it = images.find(name); it != images.end()) {
        if (it->second->surface) SDL_FreeSurface(it->second->surface);
        images.erase(it);
    }
    defs[name] = std::move(def);
}

void SpriteProvider::Clear() {
    ReleaseImages();
    defs.clear();
    shared.clear();
}

void SpriteProvider::ReleaseImages() {
    for (auto& [name, image] : images)
        if (image->surface) SDL_FreeSurface(image->surface);
    images.clear();
    // Nothing new is made here, so the counter is moved by hand to let Generation show the
    // release.
    ++nextVersion;
}

std::vector<std::string> SpriteProvider::ReleaseImagesExcept(const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> released;
    // The iterator advances in the keep branch only, since erase already returns the next element.
    // The name is copied to the result before the erase destroys it.
    for (auto it = images.begin(); it != images.end();) {
        if (Shared(it->first) || keep(it->first)) {
            ++it;
            continue;
        }
        if (it->second->surface) SDL_FreeSurface(it->second->surface);
        released.push_back(it->first);
        it = images.erase(it);
    }
    if (!released.empty()) ++nextVersion;
    return released;
}

bool SpriteProvider::Has(std::string_view name) const { return defs.find(name) != defs.end(); }

// The pointer leads into the map and stays good while other names are added; a redefinition
// overwrites what it points to, and Clear invalidates it.
const SpriteDef* SpriteProvider::Definition(std::string_view name) const {
    auto it = defs.find(name);
    return it == defs.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteProvider::Names() const {
    std::vector<std::string> out;
    for (auto& [name, def] : defs) out.push_back(name);
    return out;
}

// Asks the cheapest source first: an image already made, then a definition that states both width
// and height, and only then Get, which renders the sprite.
Vector2 SpriteProvider::NativeSize(const std::string& name) {
    const SpriteImage* image = nullptr;
    if (auto it = images.find(name); it != images.end()) {
        image = it->second.get();
    } else if (auto d = defs.find(name); d != defs.end() && d->second.width > 0 && d->second.height > 0) {
        return {float(d->second.width), float(d->second.height)};
    } else {
        image = &Get(name);
    }
    return {float(image->Width()), float(image->Height())};
}

// The reference survives the making of other sprites, as each image has its own allocation. It
// ends when this image is released or its name redefined.
const SpriteImage& SpriteProvider::Get(const std::string& name) {
    if (auto it = images.find(name); it != images.end()) return *it->second;
    SpriteImage image;
    if (auto d = defs.find(name); d != defs.end()) {
        image = Make(d->second);
    } else {
        Log::Warning("[SpriteProvider] Unknown sprite: " + name);
        // The placeholder is cached like any other image, so the warning comes once per name until
        // the image is dropped.
        image = MakePlaceholder(name, 128, 128);
    }
    image.name = name;
    // One counter serves all sprites, so a remade image gets a higher version than its predecessor
    // and texture caches notice.
    image.version = nextVersion++;
    auto& slot = images[name];
    slot = std::make_unique<SpriteImage>(image);
    return *slot;
}

SpriteImage SpriteProvider::Make(const SpriteDef& def) {
    SpriteImage image;
    SDL_Surface* front = nullptr;
    if (def.kind == "emoji") {
        image = MakeEmoji(def);
    } else {
        PaintedSprite painted = Paint(def);
        image.surface = painted.surface;
        image.border = painted.border;
        front = painted.front;
    }
    if (!image.surface) {
        // The front layer came with the painting and is owned here, so it must be freed on this
        // early way out too.
        if (front) SDL_FreeSurface(front);
        Log::Warning("[SpriteProvider] Could not make sprite: " + def.name);
        return MakePlaceholder(def.name, def.width ? def.width : 128, def.height ? def.height : 128);
    }
    // Inlays go on before the front layer, so that bars or a rim cover the emoji. The effects
    // follow last and therefore act on all the layers together.
    InlayEmojis(image.surface, def);
    if (front) {
        DrawOver(image.surface, front, 0, 0);
        SDL_FreeSurface(front);
    }
    if (auto tint = def.ColorParam("tint")) TintSurface(image.surface, *tint);
    // A silhouette overwrites the tinted colours, and grayscale then works on whatever colour is
    // left, so the order matters when an entry combines them.
    if (auto silhouette = def.ColorParam("silhouette")) SilhouetteSurface(image.surface, *silhouette);
    if (def.params.count("grayscale")) GrayscaleSurface(image.surface);
    return image;
}

void SpriteProvider::InlayEmojis(SDL_Surface* target, const SpriteDef& def) {
    for (const EmojiInlay& inlay : EmojiInlays(def)) {
        SDL_Surface* glyph = RenderGlyph(inlay.codePoints);
        if (!glyph) continue;
        // The glyph is rendered once and fitted anew for each repeat, since every cell has its own
        // rectangle.
        for (int k = 0; k < inlay.repeat; ++k) {
            const Rect cell = InlayCell(inlay, k, target->w, target->h);
            if (SDL_Surface* fitted = FitSurface(glyph, int(cell.width), int(cell.height))) {
                DrawOver(target, fitted, int(cell.x), int(cell.y));
                SDL_FreeSurface(fitted);
            }
        }
        SDL_FreeSurface(glyph);
    }
}

SDL_Surface* SpriteProvider::RenderGlyph(const std::vector<uint32_t>& codePoints) {
    // The attempt is remembered even when it fails, so a missing font is searched for and logged
    // once, not for every emoji.
    if (!emojiFontTried) {
        emojiFontTried = true;
        if (!TTF_WasInit()) TTF_Init();
        std::string path = Fonts::FindFontFile("NotoColorEmoji.ttf");
        emojiFont = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), kEmojiFontSize);
        if (!emojiFont) Log::Error("[SpriteProvider] Colour emoji font not available; emoji sprites are placeholders");
    }
    if (!emojiFont) return nullptr;
    std::string utf8 = EncodeUtf8(codePoints);
    // The caller has to free the surface.
    return TTF_RenderUTF8_Blended(emojiFont, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

SpriteImage SpriteProvider::MakeEmoji(const SpriteDef& def) {
    SDL_Surface* glyph = RenderGlyph(def.codePoints);
    // An empty image has a null surface, which makes Make fall back to the placeholder.
    if (!glyph) return {};
    int w = def.width ? def.width : kEmojiSize;
    int h = def.height ? def.height : kEmojiSize;
    SpriteImage image;
    image.surface = FitSurface(glyph, w, h);
    SDL_FreeSurface(glyph);
    return image;
}

SpriteImage SpriteProvider::MakePlaceholder(const std::string& name, int w, int h) {
    // A loud checkerboard with the missing name written on it, so it is
    // found on the first screenshot.
    PixelCanvas canvas(w, h);
    Color a = Color::RGBA8(255, 0, 200), b = Color::RGBA8(90, 0, 80);
    // Squares of 16 pixels alternate by the parity of column plus row.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.Blend(x, y, ((x / 16 + y / 16) % 2) ? a : b, 1);
    SpriteImage image;
    image.surface = canvas.ToSurface();
    image.placeholder = true;
    TextLayoutSettings settings;
    // Eight pixels less than the image, which together with the blit offset of 4 leaves an even
    // margin.
    settings.box = {float(w) - 8, float(h) - 8};
    settings.fontSize = 16;
    settings.bold = true;
    // The name is to appear literally, even if it contains characters that look like markup.
    settings.richText = false;
    settings.alignH = TextAlignH::Center;
    settings.alignV = TextAlignV::Middle;
    settings.autoSize = true;
    settings.minSize = 8;
    settings.maxSize = 18;
    auto layout = LayoutText(name, settings, TtfTextMeasurer::Shared());
    if (SDL_Surface* label = RasterizeText(layout, settings, {2, Color::Black()})) {
        SDL_Rect at{4, 4, label->w, label->h};
        SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
        if (image.surface) SDL_BlitSurface(label, nullptr, image.surface, &at);
        SDL_FreeSurface(label);
    }
    return image;
}

}  // namespace engine
