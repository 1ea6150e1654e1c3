#pragma once
// Draws a DrawList with an SDL renderer: sprites (with their effects),
// nine-sliced panels, radial fills and texts, each from a cached texture.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct DrawItem;

class SdlPainter final : public IDrawPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    void Paint(const DrawList& list, Color background) override;
    void PaintItems(const DrawList& list);
    TextureCache& Textures() { return textures; }
    // Forgets made textures (after the sprite provider remade its images).
    void EndFrame();
    // Drops every texture and what the last frames asked for (the sprite
    // provider released its images).
    void ForgetTextures();
    // Drops the textures and scaled copies of these sprites (the sprite
    // provider released their images).
    void ForgetSprites(const std::vector<std::string>& names);
    // Lays `sprite` (a horizontal strip) over the bands around the fitted
    // frame in window pixels: stretched along the wide bands above and
    // below, turned upright with its lower edge towards the frame beside it.
    void DrawBands(const std::string& sprite, int frameX, int frameY, int frameW, int frameH, int windowW, int windowH);
    // Goes through a list as Paint would, without drawing, so that the next
    // Paint decides on copies exactly as if this list had been painted (a
    // headless frame painted on demand shows what painting every frame shows).
    void Track(const DrawList& list);

    // Items drawn and skipped (off the frame or covered) by the last Paint.
    int DrawnItems() const { return drawnItems; }
    int SkippedItems() const { return skippedItems; }

private:
    enum class Variant { Normal, Gray, White };
    // The sprite a quad comes from, so the software renderer can keep a copy
    // scaled to the size it is drawn at.
    struct SpriteRef {
        const std::string* name = nullptr;
        Variant variant = Variant::Normal;
    };
    SDL_Texture* SpriteTexture(const std::string& name, Variant variant, int& w, int& h);
    SDL_Surface* VariantSurface(const std::string& name, Variant variant);
    std::string SpriteKey(const std::string& name, Variant variant);
    // A copy of part of a sprite at w x h, turned and flipped as asked; null
    // until the same copy was asked for on the frame before.
    struct Shape {
        int srcX, srcY, srcW, srcH, w, h;
        float degrees;
        int pivotX, pivotY;
        bool flipX, flipY;
    };
    SDL_Texture* ShapedTexture(SpriteRef ref, const Shape& shape);
    bool OpaqueSprite(const std::string& name);
    SDL_Texture* TextTexture(const DrawItem& item, float& offsetX, float& offsetY, int& w, int& h);
    void DrawSprite(const DrawItem& item);
    void DrawSliced(const DrawItem& item);
    void DrawRadial(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawSolid(const DrawItem& item);
    void DrawQuad(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color, Rect uv, Rect dst, bool additive,
                  SpriteRef ref);
    void DrawCircle(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color);

    SDL_Renderer* renderer;
    TextureCache textures;
    // The software renderer scales on every draw; it draws from copies made
    // at the drawn size and turn when the same copy was asked for on the
    // frame before (sizes that change every frame, as in a pop tween or a
    // spinning particle, are not worth a copy). Keys are hashed.
    bool software = false;
    bool tracking = false;
    bool WantCopy(const std::string& key);
    std::unordered_set<std::size_t> sizesThisFrame, sizesLastFrame;
    struct Opacity {
        int version = -1;
        bool opaque = false;
    };
    std::unordered_map<std::string, Opacity> opacity;
    int drawnItems = 0, skippedItems = 0;
};

}  // namespace engine
