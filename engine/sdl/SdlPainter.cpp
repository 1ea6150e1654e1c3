#include "engine/sdl/SdlPainter.h"

#include <SDL.h>

#include <cmath>
#include <functional>

#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

std::string TextKey(const Text& t, const TextLayoutSettings& s) {
    // Everything that changes the pixels; colour is applied as a tint.
    std::string key = "t:";
    key += t.text;
    key += '|' + std::to_string(int(s.face)) + '|' + std::to_string(s.fontSize) + '|' + std::to_string(s.box.x) + 'x' +
           std::to_string(s.box.y) + '|' + std::to_string(int(s.alignH)) + std::to_string(int(s.alignV)) +
           (s.bold ? "b" : "") + (s.wrap ? "w" : "") + (s.richText ? "r" : "") + (s.autoSize ? "a" : "") + '|' +
           std::to_string(s.minSize) + '-' + std::to_string(s.maxSize) + '|' + std::to_string(s.lineSpacing) + '|' +
           std::to_string(t.outline.width) + ':' + std::to_string(t.outline.color.r) + ',' +
           std::to_string(t.outline.color.g) + ',' + std::to_string(t.outline.color.b) + ',' +
           std::to_string(t.outline.color.a);
    return key;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* r) : renderer(r), textures(r) {}

SDL_Texture* SdlPainter::SpriteTexture(const std::string& name, Variant variant, int& w, int& h) {
    const SpriteImage& image = SpriteProvider::Instance().Get(name);
    w = image.Width();
    h = image.Height();
    std::string key = "s:" + name + "#" + std::to_string(int(variant)) + "@" + std::to_string(image.version);
    return textures.Get(key, [&]() -> SDL_Surface* {
        if (!image.surface) return nullptr;
        SDL_Surface* copy = ConvertToArgb(image.surface);
        if (variant == Variant::Gray) GrayscaleSurface(copy);
        if (variant == Variant::White) SilhouetteSurface(copy, Color::White());
        return copy;
    });
}

void SdlPainter::Paint(const DrawList& list, Color background) {
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer);
    for (const DrawItem& item : list) {
        if (item.clipped) {
            SDL_Rect clip{int(std::floor(item.clip.x)), int(std::floor(item.clip.y)), int(std::ceil(item.clip.width)),
                          int(std::ceil(item.clip.height))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
        }
        switch (item.kind) {
            case DrawItem::Kind::Sprite: DrawSprite(item); break;
            case DrawItem::Kind::Sliced: DrawSliced(item); break;
            case DrawItem::Kind::RadialFill: DrawRadial(item); break;
            case DrawItem::Kind::Text: DrawText(item); break;
            case DrawItem::Kind::SolidRect: DrawSolid(item); break;
        }
        if (item.clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }
}

void SdlPainter::DrawQuad(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color, Rect uv, Rect dst,
                          bool additive) {
    if (!tex || color.a <= 0 || dst.width <= 0 || dst.height <= 0) return;
    SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex, Byte(color.a));
    SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_Rect src{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                 std::max(1, int(std::lround(uv.width * float(tw)))), std::max(1, int(std::lround(uv.height * float(th))))};
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    SDL_FPoint centre{item.dst.x + item.pivot.x - dst.x, item.dst.y + item.pivot.y - dst.y};
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, tex, &src, &d, item.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlPainter::DrawCircle(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color) {
    // The visible disc shrinks towards the centre as the fade goes to 0.
    float cx = item.dst.x + item.dst.width / 2, cy = item.dst.y + item.dst.height / 2;
    float radius = item.circleFade * std::hypot(item.dst.width, item.dst.height) / 2;
    if (radius <= 0) return;
    constexpr int kSegments = 48;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    SDL_Color c = ToSdl(color);
    auto vertex = [&](float x, float y) {
        float u = item.uv.x + (x - item.dst.x) / item.dst.width * item.uv.width;
        float v = item.uv.y + (y - item.dst.y) / item.dst.height * item.uv.height;
        return SDL_Vertex{{x, y}, c, {u, v}};
    };
    verts.push_back(vertex(cx, cy));
    for (int i = 0; i <= kSegments; ++i) {
        float a = float(i) / kSegments * 2 * Mathf::PI;
        float x = std::clamp(cx + std::cos(a) * radius, item.dst.x, item.dst.xMax());
        float y = std::clamp(cy + std::sin(a) * radius, item.dst.y, item.dst.yMax());
        verts.push_back(vertex(x, y));
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    (void)tw;
    (void)th;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer, tex, verts.data(), int(verts.size()), indices.data(), int(indices.size()));
}

void SdlPainter::DrawSprite(const DrawItem& item) {
    int tw = 0, th = 0;
    Variant base = item.grayscale >= 0.999f ? Variant::Gray : Variant::Normal;
    SDL_Texture* tex = SpriteTexture(item.sprite, base, tw, th);
    if (item.circleFade < 0.999f) {
        DrawCircle(tex, tw, th, item, item.color);
        return;
    }
    DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false);
    if (item.grayscale > 0.001f && base == Variant::Normal) {
        SDL_Texture* gray = SpriteTexture(item.sprite, Variant::Gray, tw, th);
        Color c = item.color;
        c.a *= item.grayscale;
        DrawQuad(gray, tw, th, item, c, item.uv, item.dst, false);
    }
    if (item.overlay.a > 0 || item.shimmerStrength > 0) {
        SDL_Texture* white = SpriteTexture(item.sprite, Variant::White, tw, th);
        if (item.overlay.a > 0) {
            Color c = item.overlay;
            c.a *= item.color.a;
            DrawQuad(white, tw, th, item, c, item.uv, item.dst, false);
        }
        if (item.shimmerStrength > 0) {
            // A light band across the sprite at the shimmer position.
            float half = item.shimmerWidth / 2;
            float x0 = Mathf::Clamp01(item.shimmerPosition - half), x1 = Mathf::Clamp01(item.shimmerPosition + half);
            if (x1 > x0) {
                Rect uv{item.uv.x + x0 * item.uv.width, item.uv.y, (x1 - x0) * item.uv.width, item.uv.height};
                Rect dst{item.dst.x + x0 * item.dst.width, item.dst.y, (x1 - x0) * item.dst.width, item.dst.height};
                DrawQuad(white, tw, th, item, Color(1, 1, 1, item.shimmerStrength * item.color.a), uv, dst, true);
            }
        }
    }
}

void SdlPainter::DrawSliced(const DrawItem& item) {
    int tw = 0, th = 0;
    SDL_Texture* tex = SpriteTexture(item.sprite, item.grayscale >= 0.5f ? Variant::Gray : Variant::Normal, tw, th);
    if (!tex) return;
    const SliceBorder& b = SpriteProvider::Instance().Get(item.sprite).border;
    if (b.IsZero()) {
        DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false);
        return;
    }
    SDL_SetTextureColorMod(tex, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
    SDL_SetTextureAlphaMod(tex, Byte(item.color.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    float s = item.sliceScale;
    float l = b.left * s, r = b.right * s, t = b.top * s, bt = b.bottom * s;
    // Borders shrink together when the box is smaller than they are.
    float fx = std::min(1.0f, item.dst.width / std::max(1.0f, l + r));
    float fy = std::min(1.0f, item.dst.height / std::max(1.0f, t + bt));
    l *= fx; r *= fx; t *= fy; bt *= fy;
    float sx[4] = {0, b.left, float(tw) - b.right, float(tw)};
    float sy[4] = {0, b.top, float(th) - b.bottom, float(th)};
    float dx[4] = {item.dst.x, item.dst.x + l, item.dst.xMax() - r, item.dst.xMax()};
    float dy[4] = {item.dst.y, item.dst.y + t, item.dst.yMax() - bt, item.dst.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{int(sx[i]), int(sy[j]), int(sx[i + 1] - sx[i]), int(sy[j + 1] - sy[j])};
            SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(renderer, tex, &src, &dst);
        }
}

void SdlPainter::DrawRadial(const DrawItem& item) {
    int tw = 0, th = 0;
    SDL_Texture* tex = SpriteTexture(item.sprite, item.grayscale >= 0.5f ? Variant::Gray : Variant::Normal, tw, th);
    if (!tex || item.fillAmount <= 0) return;
    if (item.fillAmount >= 1) {
        DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false);
        return;
    }
    float cx = item.dst.x + item.dst.width / 2, cy = item.dst.y + item.dst.height / 2;
    float hw = item.dst.width / 2, hh = item.dst.height / 2;
    // Origin angle on screen (y down): bottom, right, top, left.
    const float origins[4] = {Mathf::PI / 2, 0, -Mathf::PI / 2, Mathf::PI};
    float start = origins[std::clamp(item.fillOrigin, 0, 3)];
    float sweep = item.fillAmount * 2 * Mathf::PI * (item.fillClockwise ? 1.0f : -1.0f);
    SDL_Color c = ToSdl(item.color);
    auto vertex = [&](float x, float y) {
        return SDL_Vertex{{x, y}, c, {(x - item.dst.x) / item.dst.width, (y - item.dst.y) / item.dst.height}};
    };
    // A ray from the centre to the box's edge.
    auto edge = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return vertex(cx + dx * t, cy + dy * t);
    };
    constexpr int kSteps = 64;
    int steps = std::max(2, int(std::ceil(kSteps * item.fillAmount)));
    std::vector<SDL_Vertex> verts{vertex(cx, cy)};
    std::vector<int> idx;
    for (int i = 0; i <= steps; ++i) {
        // Screen angles grow clockwise because y points down.
        verts.push_back(edge(start + sweep * float(i) / float(steps)));
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

SDL_Texture* SdlPainter::TextTexture(const DrawItem& item, float& offsetX, float& offsetY, int& w, int& h) {
    const Text& text = *item.text;
    TextLayoutSettings settings = text.Settings();
    const TextLayoutResult& layout = text.Layout();
    float shiftX = 0, shiftY = 0;
    for (auto& run : layout.runs) {
        shiftX = std::min(shiftX, run.x);
        shiftY = std::min(shiftY, run.y);
    }
    float pad = std::ceil(text.outline.width);
    offsetX = shiftX - pad;
    offsetY = shiftY - pad;
    SDL_Texture* tex = textures.Get(TextKey(text, settings), [&] {
        // Inline sprites are drawn apart (DrawText), so the text's tint does
        // not colour them.
        return RasterizeText(layout, settings, text.outline);
    }, true);
    w = h = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    return tex;
}

void SdlPainter::DrawText(const DrawItem& item) {
    if (!item.text) return;
    float ox = 0, oy = 0;
    int w = 0, h = 0;
    SDL_Texture* tex = TextTexture(item, ox, oy, w, h);
    if (!tex) return;
    Vector2 box = item.text->Settings().box;
    float sx = box.x > 0 ? item.dst.width / box.x : 1;
    float sy = box.y > 0 ? item.dst.height / box.y : 1;
    Rect dst{item.dst.x + ox * sx, item.dst.y + oy * sy, float(w) * sx, float(h) * sy};
    DrawQuad(tex, w, h, item, item.color, {0, 0, 1, 1}, dst, false);
    for (auto& run : item.text->Layout().runs) {
        if (run.kind != TextRun::Kind::Sprite) continue;
        int sw = 0, sh = 0;
        SDL_Texture* sprite = SpriteTexture(run.text, Variant::Normal, sw, sh);
        Rect at{item.dst.x + run.x * sx, item.dst.y + run.y * sy, run.width * sx, run.height * sy};
        DrawQuad(sprite, sw, sh, item, Color(1, 1, 1, item.color.a), {0, 0, 1, 1}, at, false);
    }
}

void SdlPainter::DrawSolid(const DrawItem& item) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
    SDL_FRect r{item.dst.x, item.dst.y, item.dst.width, item.dst.height};
    SDL_RenderFillRectF(renderer, &r);
}

}  // namespace engine
