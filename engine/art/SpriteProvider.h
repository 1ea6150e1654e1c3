#pragma once
// Every sprite of the game by name. Names resolve through the manifests under
// "Art/" (see SpriteManifest.h): colour emoji for objects, items, characters
// and icons, procedural painters for panels, buttons, bars and backgrounds.
// A sprite is made once, on first use, and kept until a scene load lets go
// of what the next scene does not draw. An unknown name gets a visible
// labelled placeholder (and one log line), never a crash or a hole.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/Painters.h"
#include "engine/art/SpriteManifest.h"
#include "engine/core/Math.h"

struct SDL_Surface;
struct _TTF_Font;

namespace engine {

struct SpriteImage {
    std::string name;
    SDL_Surface* surface = nullptr;  // owned by the provider
    SliceBorder border;              // pixels, for sliced drawing
    bool placeholder = false;
    // Bumps when the image is replaced, so texture caches can tell.
    int version = 0;
    int Width() const;
    int Height() const;
};

class SpriteProvider {
public:
    static SpriteProvider& Instance();
    SpriteProvider();
    ~SpriteProvider();
    SpriteProvider(const SpriteProvider&) = delete;
    SpriteProvider& operator=(const SpriteProvider&) = delete;

    // Reads every manifest in the resources folder "Art/".
    void LoadManifests();
    // Adds (or replaces) definitions from manifest text; errors are logged.
    void AddManifest(std::string_view text, std::string_view source = "manifest");
    void Define(SpriteDef def);
    void Clear();

    bool Has(std::string_view name) const;
    const SpriteDef* Definition(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Never null; made on first call.
    const SpriteImage& Get(const std::string& name);
    // The image's size; a definition that states its size answers without
    // making the image, so layout before the first frame paints nothing.
    Vector2 NativeSize(const std::string& name);
    // Forgets the made images (not the definitions); the next Get remakes.
    void ReleaseImages();
    // Forgets the made images that `keep` does not want and that no shared
    // manifest defines; returns the names forgotten.
    std::vector<std::string> ReleaseImagesExcept(const std::function<bool(const std::string&)>& keep);
    // Sprites of a shared manifest stay made across scene loads.
    bool Shared(std::string_view name) const { return shared.find(name) != shared.end(); }
    // Changes whenever an image is made, replaced or released, so a painter
    // can tell that a frame like the last may still look different.
    int Generation() const { return nextVersion; }
    std::size_t MadeImages() const { return images.size(); }
    bool Made(std::string_view name) const { return images.find(name) != images.end(); }

    // Default box edge of an emoji sprite when the manifest gives no size.
    static constexpr int kEmojiSize = 128;
    // The colour-emoji font only has bitmaps at this size.
    static constexpr int kEmojiFontSize = 109;
    // The pieces every window is made of (panels, buttons, bars, frames):
    // small, and on screen again in every scene.
    static constexpr std::string_view kSharedManifest = "Art/Ui";

private:
    SpriteImage Make(const SpriteDef& def);
    SpriteImage MakeEmoji(const SpriteDef& def);
    // The emoji at the font's own size; null without the font.
    SDL_Surface* RenderGlyph(const std::vector<uint32_t>& codePoints);
    void InlayEmojis(SDL_Surface* target, const SpriteDef& def);
    SpriteImage MakePlaceholder(const std::string& name, int w, int h);

    std::map<std::string, SpriteDef, std::less<>> defs;
    std::map<std::string, std::unique_ptr<SpriteImage>, std::less<>> images;
    std::set<std::string, std::less<>> shared;
    _TTF_Font* emojiFont = nullptr;
    bool emojiFontTried = false;
    int nextVersion = 1;
};

}  // namespace engine
