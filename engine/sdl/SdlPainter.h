#pragma once
// Draws a DrawList with an SDL renderer: sprites (with their effects),
// nine-sliced panels, radial fills and texts, each from a cached texture.
#include "engine/render/DrawList.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DrawItem;

class SdlPainter final : public IDrawPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    void Paint(const DrawList& list, Color background) override;
    TextureCache& Textures() { return textures; }
    // Forgets made textures (after the sprite provider remade its images).
    void EndFrame() { textures.EndFrame(); }

private:
    enum class Variant { Normal, Gray, White };
    SDL_Texture* SpriteTexture(const std::string& name, Variant variant, int& w, int& h);
    SDL_Texture* TextTexture(const DrawItem& item, float& offsetX, float& offsetY, int& w, int& h);
    void DrawSprite(const DrawItem& item);
    void DrawSliced(const DrawItem& item);
    void DrawRadial(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawSolid(const DrawItem& item);
    void DrawQuad(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color, Rect uv, Rect dst, bool additive);
    void DrawCircle(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color);

    SDL_Renderer* renderer;
    TextureCache textures;
};

}  // namespace engine
