/*
 * Paints a draw list onto an SDL renderer: Paint clears the target, then PaintItems walks the list
 * and sends an item to the drawing method for its kind, with many pictures ending up in DrawQuad.
 * Pixels come from a texture cache whose string keys spell out what shaped them, so a changed
 * sprite or text asks for a new texture. On the software renderer, sprites and sliced panels are
 * also cached at their drawn size, once the same key was asked for a frame earlier. Track records
 * those keys without drawing, and EndFrame, called after painting, hands them to the next frame.
 */
#include "engine/sdl/SdlPainter.h"

#include <SDL.h>

#include <cmath>
#include <functional>

#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/render/DrawCulling.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Clamping first keeps the cast from wrapping: 1.2 gives 255 and -0.1 gives 0. Values in between
// are rounded, so 0.5 becomes 127.5 and then 128.
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A new surface with part of `full` (the same surface back when the part is all of it).
SDL_Surface* Crop(SDL_Surface* full, int x, int y, int w, int h) {
    // The caller may get its own surface back, so it must compare the two pointers before freeing
    // both.
    if (x == 0 && y == 0 && w == full->w && h == full->h) return full;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!part) return nullptr;
    // Without this the blit would blend into the empty surface and darken half-transparent pixels
    // instead of copying their colour and alpha. The mode stays changed on `full` afterwards.
    SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
    SDL_Rect from{x, y, w, h};
    SDL_BlitSurface(full, &from, part, nullptr);
    return part;
}

std::string TextKey(const TextDrawData& t) {
    // Everything that changes the pixels; colour is applied as a tint.
    const TextLayoutSettings& s = t.settings;
    // The prefix keeps text keys apart from the "s:" and "sl:" keys in the same cache. Fractions
    // are written with six decimals, so a box width of 100 appears as "100.000000".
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

// The software flag decides whether copies at the drawn size are made at all. A null renderer, or
// one whose info can't be read, counts as not software.
SdlPainter::SdlPainter(SDL_Renderer* r) : renderer(r), textures(r) {
    SDL_RendererInfo info{};
    software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Notes the key for the next frame and says whether a copy is worth making now. A sprite growing
// through widths 100, 101, 102 gets no copy, as its key is new in each frame; if it stays at 102,
// the second such frame makes one. Just hashes are kept: a collision can at worst cause a copy too
// early, since the cache itself uses the full key.
bool SdlPainter::WantCopy(const std::string& key) {
    std::size_t hash = std::hash<std::string>{}(key);
    sizesThisFrame.insert(hash);
    return !tracking && sizesLastFrame.count(hash) > 0;
}

// Runs the normal item walk with drawing switched off, so that the keys it would ask for count as
// last frame's and the next Paint can use copies at once. It still fetches sprite and text
// textures, and it overwrites the drawn and skipped counts.
void SdlPainter::Track(const DrawList& list) {
    if (!software) return;
    sizesThisFrame.clear();
    tracking = true;
    PaintItems(list);
    tracking = false;
    sizesLastFrame.swap(sizesThisFrame);
    sizesThisFrame.clear();
}

void SdlPainter::DrawBands(const std::string& sprite, int frameX, int frameY, int frameW, int frameH, int windowW,
                           int windowH) {
    int tw = 0, th = 0;
    SDL_Texture* tex = SpriteTexture(sprite, Variant::Normal, tw, th);
    if (!tex) return;
    // Cached textures keep the tint, alpha and blend mode of their last use, so these are set
    // again before drawing.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // Each band is drawn as the strip would lie along the frame's edge; the
    // strip's lower edge is the one that touches the frame.
    auto band = [&](SDL_FRect box, double degrees) {
        // A side with no room left, where the frame touches the window's edge, is skipped.
        if (box.w <= 0 || box.h <= 0) return;
        bool upright = degrees == 90 || degrees == 270;
        float along = upright ? box.h : box.w, deep = upright ? box.w : box.h;
        // SDL turns the strip about the middle of `d`, so `d` has the strip's size before the turn
        // and shares the box's centre. A 240x1080 box at the origin gives a 1080x240 strip at
        // (-420, 420), which covers the box after a quarter turn.
        SDL_FRect d{box.x + box.w / 2 - along / 2, box.y + box.h / 2 - deep / 2, along, deep};
        SDL_RenderCopyExF(renderer, tex, nullptr, &d, degrees, nullptr, SDL_FLIP_NONE);
    };
    if (frameX > 0) {
        band({0, 0, float(frameX), float(windowH)}, 90);
        band({float(frameX + frameW), 0, float(windowW - frameX - frameW), float(windowH)}, 270);
    }
    if (frameY > 0) {
        band({0, 0, float(windowW), float(frameY)}, 0);
        band({0, float(frameY + frameH), float(windowW), float(windowH - frameY - frameH)}, 180);
    }
}

// Opacity results and noted sizes go along with the textures, so the software renderer starts over
// and needs a key to repeat before it makes a sized copy again.
void SdlPainter::ForgetTextures() {
    textures.Clear();
    opacity.clear();
    sizesThisFrame.clear();
    sizesLastFrame.clear();
}

void SdlPainter::ForgetSprites(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // The views point into `names`, which outlives this set.
    std::unordered_set<std::string_view> gone(names.begin(), names.end());
    // Sprite keys are "s:" NAME "#" ...; see SpriteKey.
    textures.ForgetIf([&](const std::string& key) {
        // A prefix test: rfind with position 0 can match at the start and nowhere else.
        if (key.rfind("s:", 0) != 0) return false;
        // The name ends at the first '#', so names must not contain one. Copies from ShapedTexture
        // begin with the same SpriteKey and are matched too: "s:gem#" followed by any variant,
        // version and size yields "gem".
        std::size_t end = key.find('#', 2);
        return end != std::string::npos && gone.count(std::string_view(key).substr(2, end - 2)) > 0;
    });
    for (const std::string& name : names) opacity.erase(name);
}

// Call once after a painted frame. A second call with no painting in between leaves last frame's
// set empty, and the next frame then falls back to stretching the full textures.
void SdlPainter::EndFrame() {
    textures.EndFrame();
    sizesLastFrame.swap(sizesThisFrame);
    sizesThisFrame.clear();
}

std::string SdlPainter::SpriteKey(const std::string& name, Variant variant) {
    const SpriteImage& image = SpriteProvider::Instance().Get(name);
    // The version is part of the key, so a replaced image misses the old texture and is converted
    // anew instead of showing stale pixels.
    return "s:" + name + "#" + std::to_string(int(variant)) + "@" + std::to_string(image.version);
}

// The gray and white operations change pixels in place, so they work on a converted copy and not
// on the provider's image. ShapedTexture and DrawSliced free the result themselves; null means the
// sprite has no image.
SDL_Surface* SdlPainter::VariantSurface(const std::string& name, Variant variant) {
    const SpriteImage& image = SpriteProvider::Instance().Get(name);
    if (!image.surface) return nullptr;
    SDL_Surface* copy = ConvertToArgb(image.surface);
    if (variant == Variant::Gray) GrayscaleSurface(copy);
    if (variant == Variant::White) SilhouetteSurface(copy, Color::White());
    return copy;
}

SDL_Texture* SdlPainter::SpriteTexture(const std::string& name, Variant variant, int& w, int& h) {
    const SpriteImage& image = SpriteProvider::Instance().Get(name);
    // The size comes from the image, not the texture, so it is set even when no texture is
    // returned.
    w = image.Width();
    h = image.Height();
    return textures.Get(SpriteKey(name, variant), [&] { return VariantSurface(name, variant); });
}

SDL_Texture* SdlPainter::ShapedTexture(SpriteRef ref, const Shape& shape) {
    // The key holds the source rectangle and the target size but not the screen position, so a
    // moving sprite finds the same copy.
    std::string key = SpriteKey(*ref.name, ref.variant) + "|" + std::to_string(shape.srcX) + "," +
                      std::to_string(shape.srcY) + "," + std::to_string(shape.srcW) + "," + std::to_string(shape.srcH) +
                      ">" + std::to_string(shape.w) + "x" + std::to_string(shape.h);
    // The angle goes into the key in hundredths of a degree, 12.3 becoming 1230, so angles that
    // round alike share one copy. A flip without a turn also takes this path, because ScaleSurface
    // is given no flips.
    bool turned = shape.degrees != 0 || shape.flipX || shape.flipY;
    if (turned)
        key += "r" + std::to_string(std::lround(shape.degrees * 100)) + "@" + std::to_string(shape.pivotX) + "," +
               std::to_string(shape.pivotY) + (shape.flipX ? "x" : "") + (shape.flipY ? "y" : "");
    // Null here is normal for a key not seen in the last frame; DrawQuad then draws from the full
    // texture.
    if (!WantCopy(key)) return nullptr;
    return textures.Get(key, [&]() -> SDL_Surface* {
        SDL_Surface* full = VariantSurface(*ref.name, ref.variant);
        if (!full) return nullptr;
        SDL_Surface* part = Crop(full, shape.srcX, shape.srcY, shape.srcW, shape.srcH);
        SDL_Surface* made = nullptr;
        if (part)
            made = turned ? TurnSurface(part, shape.w, shape.h, shape.degrees,
                                        {float(shape.pivotX), float(shape.pivotY)}, shape.flipX, shape.flipY)
                          : ScaleSurface(part, shape.w, shape.h);
        // Crop may have returned `full` itself, which must be freed just once.
        if (part && part != full) SDL_FreeSurface(part);
        SDL_FreeSurface(full);
        return made;
    }, true);
}

// Scans the pixels once per image version and remembers the answer, since painting asks for it
// repeatedly.
bool SdlPainter::OpaqueSprite(const std::string& name) {
    const SpriteImage& image = SpriteProvider::Instance().Get(name);
    Opacity& known = opacity[name];
    if (known.version == image.version) return known.opaque;
    known.version = image.version;
    // A sprite without an image stays marked as not opaque until its version changes.
    known.opaque = false;
    if (SDL_Surface* argb = image.surface ? ConvertToArgb(image.surface) : nullptr) {
        known.opaque = true;
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h && known.opaque; ++y) {
            // The pitch counts bytes and may include padding, so the row is found through a byte
            // pointer before it is read as pixels.
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            // Alpha is the top byte in ARGB8888: 0xFE000000 shifts down to 0xFE, which is enough
            // to end both loops.
            for (int x = 0; x < argb->w; ++x)
                if ((row[x] >> 24) != 0xFF) {
                    known.opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }
    return known.opaque;
}

// The clear covers the whole target, so bands have to be drawn after this call. The background's
// alpha is ignored.
void SdlPainter::Paint(const DrawList& list, Color background) {
    SDL_SetRenderDrawColor(renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(renderer);
    PaintItems(list);
}

void SdlPainter::PaintItems(const DrawList& list) {
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    // Drawing coordinates are relative to the viewport, so the frame starts at 0, 0 wherever the
    // viewport lies.
    Rect frame{0, 0, float(view.w), float(view.h)};
    std::size_t first = FirstUncovered(list, frame, [this](const std::string& name) { return OpaqueSprite(name); });
    drawnItems = 0;
    // Items before the first uncovered one are never visited, so they are counted as skipped here.
    skippedItems = int(first);
    for (std::size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (!CanShow(item, frame)) {
            ++skippedItems;
            continue;
        }
        ++drawnItems;
        // A tracking walk still tests the clip for emptiness, to skip the same items as a real
        // paint, but leaves the renderer's state alone.
        bool clip = item.clipped && !tracking;
        if (item.clipped) {
            SDL_Rect rect{int(std::floor(item.clip.x)), int(std::floor(item.clip.y)), int(std::ceil(item.clip.width)),
                          int(std::ceil(item.clip.height))};
            // The clip has not been set yet, so leaving here needs no reset.
            if (rect.w <= 0 || rect.h <= 0) continue;
            if (clip) SDL_RenderSetClipRect(renderer, &rect);
        }
        switch (item.kind) {
            case DrawItem::Kind::Sprite: DrawSprite(item); break;
            case DrawItem::Kind::Sliced: DrawSliced(item); break;
            case DrawItem::Kind::RadialFill: DrawRadial(item); break;
            case DrawItem::Kind::Text: DrawText(item); break;
            // DrawSolid does not look at the tracking flag itself, unlike the other drawing paths.
            case DrawItem::Kind::SolidRect: if (!tracking) DrawSolid(item); break;
        }
        // The clip belongs to the renderer and would otherwise cut the next item too.
        if (clip) SDL_RenderSetClipRect(renderer, nullptr);
    }
}

// The shared end of the sprite paths and of text. `item` supplies the turn, flips and pivot, while
// `uv` and `dst` may be just a part of it, as for the shimmer. A `ref` without a name, as text
// passes, rules out shaped copies and the opaque shortcut.
void SdlPainter::DrawQuad(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color, Rect uv, Rect dst,
                          bool additive, SpriteRef ref) {
    if (!tex || color.a <= 0 || dst.width <= 0 || dst.height <= 0) return;
    // At least one source pixel is kept, so a very thin part of a sprite does not round away to
    // nothing.
    SDL_Rect src{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                 std::max(1, int(std::lround(uv.width * float(tw)))), std::max(1, int(std::lround(uv.height * float(th))))};
    // Full turns drop out: 360 becomes 0 and counts as unturned, and 450 becomes 90.
    float degrees = std::fmod(item.rotation, 360.0f);
    bool plain = degrees == 0 && !item.flipX && !item.flipY;
    if (software && ref.name) {
        // Whole pixels, so a copy made at the drawn size and turn is blitted
        // 1:1; the size does not follow the position, so a moving sprite
        // keeps its copy.
        int x0 = int(std::lround(dst.x)), y0 = int(std::lround(dst.y));
        int w = int(std::lround(dst.width)), h = int(std::lround(dst.height));
        if (w <= 0 || h <= 0) return;
        // An unturned picture already at its own size is blitted 1:1 from the normal texture and
        // needs no copy.
        if (!plain || w != src.w || h != src.h) {
            // The pivot is given relative to the item, but the copy needs it relative to this
            // quad. For an item at x 100 with its pivot at 50 and a strip starting at 130, that is
            // 150 - 130 = 20.
            Shape shape{src.x, src.y, src.w, src.h, w, h, degrees,
                        int(std::lround(item.dst.x + item.pivot.x)) - x0, int(std::lround(item.dst.y + item.pivot.y)) - y0,
                        item.flipX, item.flipY};
            if (SDL_Texture* shaped = ShapedTexture(ref, shape)) {
                // A turned copy is as large as the box around the turned picture, and its offset
                // can be negative: 100x20 turned by 90 degrees about its middle covers 20x100 from
                // (40, -40).
                Rect at = plain ? Rect{0, 0, float(w), float(h)}
                                : TurnedBounds(w, h, degrees, {float(shape.pivotX), float(shape.pivotY)});
                tex = shaped;
                src = {0, 0, int(at.width), int(at.height)};
                dst = {float(x0) + at.x, float(y0) + at.y, at.width, at.height};
                // The turn and flips are already in the copy's pixels and must not be applied
                // again below.
                plain = true;
            }
        }
    }
    // Comes after ShapedTexture so that the key has been noted.
    if (tracking) return;
    // An opaque picture drawn unturned at full alpha replaces what is below,
    // which the blitter does far faster than blending.
    bool replace = !additive && color.a >= 1 && degrees == 0 && ref.name && OpaqueSprite(*ref.name);
    SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(tex, Byte(color.a));
    // `degrees` still holds the item's angle even when a turned copy is used, so such a copy is
    // blended and its empty corners don't overwrite what lies below.
    SDL_SetTextureBlendMode(tex, replace ? SDL_BLENDMODE_NONE : additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    if (plain) {
        SDL_RenderCopyF(renderer, tex, &src, &d);
        return;
    }
    // SDL wants the centre relative to `d`. Parts of an item, such as the shimmer strip, thereby
    // turn about the item's pivot and stay in place on it.
    SDL_FPoint centre{item.dst.x + item.pivot.x - dst.x, item.dst.y + item.pivot.y - dst.y};
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, tex, &src, &d, item.rotation, &centre, SDL_RendererFlip(flip));
}

void SdlPainter::DrawCircle(SDL_Texture* tex, int tw, int th, const DrawItem& item, Color color) {
    if (tracking) return;
    // The visible disc shrinks towards the centre as the fade goes to 0.
    float cx = item.dst.x + item.dst.width / 2, cy = item.dst.y + item.dst.height / 2;
    // At a fade of 1 the radius is half the diagonal, so the disc reaches the corners: a 60x80 box
    // gives 50, and a fade of 0.5 gives 25.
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
        // Rim points beyond the box are moved onto its edge, which also keeps their texture
        // coordinates inside the item's part of the sprite.
        float x = std::clamp(cx + std::cos(a) * radius, item.dst.x, item.dst.xMax());
        float y = std::clamp(cy + std::sin(a) * radius, item.dst.y, item.dst.yMax());
        verts.push_back(vertex(x, y));
        // Vertex 0 is the centre and rim point i is vertex i + 1, so this triangle joins rim
        // points i - 1 and i. The loop includes the last index, which repeats the first angle and
        // closes the disc.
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
    // A fully gray sprite is drawn once from the gray texture; lesser amounts lay gray over the
    // normal picture below.
    Variant base = item.grayscale >= 0.999f ? Variant::Gray : Variant::Normal;
    SDL_Texture* tex = SpriteTexture(item.sprite, base, tw, th);
    // While the circle fade runs, partial gray, overlay and shimmer are left out.
    if (item.circleFade < 0.999f) {
        DrawCircle(tex, tw, th, item, item.color);
        return;
    }
    DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false, {&item.sprite, base});
    if (item.grayscale > 0.001f && base == Variant::Normal) {
        SDL_Texture* gray = SpriteTexture(item.sprite, Variant::Gray, tw, th);
        Color c = item.color;
        // The gray layer's alpha is the gray amount: 0.3 on an opaque item shows 30% gray over 70%
        // colour.
        c.a *= item.grayscale;
        DrawQuad(gray, tw, th, item, c, item.uv, item.dst, false, {&item.sprite, Variant::Gray});
    }
    if (item.overlay.a > 0 || item.shimmerStrength > 0) {
        SDL_Texture* white = SpriteTexture(item.sprite, Variant::White, tw, th);
        if (item.overlay.a > 0) {
            Color c = item.overlay;
            // The overlay fades together with the item.
            c.a *= item.color.a;
            DrawQuad(white, tw, th, item, c, item.uv, item.dst, false, {&item.sprite, Variant::White});
        }
        if (item.shimmerStrength > 0) {
            // A light band across the sprite at the shimmer position.
            float half = item.shimmerWidth / 2;
            // The band is cut off at the sprite's sides: position 0.05 with width 0.2 runs from
            // -0.05 to 0.15 and is drawn from 0 to 0.15.
            float x0 = Mathf::Clamp01(item.shimmerPosition - half), x1 = Mathf::Clamp01(item.shimmerPosition + half);
            if (x1 > x0) {
                // The same fractions cut both the source and the target, so the band lines up with
                // the silhouette beneath it.
                Rect uv{item.uv.x + x0 * item.uv.width, item.uv.y, (x1 - x0) * item.uv.width, item.uv.height};
                Rect dst{item.dst.x + x0 * item.dst.width, item.dst.y, (x1 - x0) * item.dst.width, item.dst.height};
                DrawQuad(white, tw, th, item, Color(1, 1, 1, item.shimmerStrength * item.color.a), uv, dst, true,
                         {&item.sprite, Variant::White});
            }
        }
    }
}

// Draws a panel whose corners keep their shape while the edges and middle stretch. The software
// renderer uses one finished copy when WantCopy allows it; otherwise the nine pieces are drawn one
// by one.
void SdlPainter::DrawSliced(const DrawItem& item) {
    int tw = 0, th = 0;
    Variant variant = item.grayscale >= 0.5f ? Variant::Gray : Variant::Normal;
    SDL_Texture* tex = SpriteTexture(item.sprite, variant, tw, th);
    if (!tex) return;
    const SliceBorder& b = SpriteProvider::Instance().Get(item.sprite).border;
    if (b.IsZero()) {
        DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false, {&item.sprite, variant});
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
    // Borders of 20 and 20 in a box 30 wide are scaled by 0.75 to 15 and 15, which leaves no
    // middle. The floor of 1 in the divisor avoids dividing by zero when there are no borders.
    l *= fx; r *= fx; t *= fy; bt *= fy;
    // Cuts in sprite pixels, without the slice scale: a 48 wide sprite with borders of 16 is cut
    // at 0, 16, 32 and 48.
    float sx[4] = {0, b.left, float(tw) - b.right, float(tw)};
    float sy[4] = {0, b.top, float(th) - b.bottom, float(th)};
    if (software) {
        // One copy of the whole panel at its drawn size, blitted 1:1.
        int x0 = int(std::lround(item.dst.x)), y0 = int(std::lround(item.dst.y));
        int w = int(std::lround(item.dst.width)), h = int(std::lround(item.dst.height));
        int L = int(std::lround(l)), R = int(std::lround(r)), T = int(std::lround(t)), B = int(std::lround(bt));
        if (w <= 0 || h <= 0) return;
        // The rounded borders are part of the key because the same panel size can come with
        // another slice scale.
        std::string key = "sl:" + SpriteKey(item.sprite, variant) + "|" + std::to_string(w) + "x" + std::to_string(h) +
                          "|" + std::to_string(L) + "," + std::to_string(R) + "," + std::to_string(T) + "," +
                          std::to_string(B);
        SDL_Texture* panel = nullptr;
        if (WantCopy(key)) {
            panel = textures.Get(key, [&]() -> SDL_Surface* {
                SDL_Surface* full = VariantSurface(item.sprite, variant);
                SDL_Surface* out = full ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
                if (!out) {
                    if (full) SDL_FreeSurface(full);
                    return nullptr;
                }
                // Cells skipped below stay transparent.
                SDL_FillRect(out, nullptr, 0);
                int px[4] = {0, L, w - R, w}, py[4] = {0, T, h - B, h};
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        int sw = int(sx[i + 1]) - int(sx[i]), sh = int(sy[j + 1]) - int(sy[j]);
                        int dw = px[i + 1] - px[i], dh = py[j + 1] - py[j];
                        // A side without a border gives an empty row or column, which has nothing
                        // to scale.
                        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
                        SDL_Surface* part = Crop(full, int(sx[i]), int(sy[j]), sw, sh);
                        SDL_Surface* piece = part ? ScaleSurface(part, dw, dh) : nullptr;
                        if (part && part != full) SDL_FreeSurface(part);
                        if (!piece) continue;
                        // The piece's alpha must be copied as it is, not blended with the empty
                        // panel.
                        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                        SDL_Rect at{px[i], py[j], dw, dh};
                        SDL_BlitSurface(piece, nullptr, out, &at);
                        SDL_FreeSurface(piece);
                    }
                SDL_FreeSurface(full);
                return out;
            }, true);
        }
        // The key has been noted by now, which is what tracking needs from this method.
        if (tracking) return;
        // Without a panel the code falls through to the nine pieces, using the tint already set on
        // `tex`.
        if (panel) {
            SDL_SetTextureColorMod(panel, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b));
            SDL_SetTextureAlphaMod(panel, Byte(item.color.a));
            SDL_SetTextureBlendMode(panel, SDL_BLENDMODE_BLEND);
            SDL_Rect whole{0, 0, w, h}, at{x0, y0, w, h};
            SDL_RenderCopy(renderer, panel, &whole, &at);
            return;
        }
    }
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
    Variant variant = item.grayscale >= 0.5f ? Variant::Gray : Variant::Normal;
    SDL_Texture* tex = SpriteTexture(item.sprite, variant, tw, th);
    if (!tex || item.fillAmount <= 0) return;
    // A full circle is the whole picture, so it takes the ordinary path and can use a shaped copy.
    if (item.fillAmount >= 1) {
        DrawQuad(tex, tw, th, item, item.color, item.uv, item.dst, false, {&item.sprite, variant});
        return;
    }
    float cx = item.dst.x + item.dst.width / 2, cy = item.dst.y + item.dst.height / 2;
    float hw = item.dst.width / 2, hh = item.dst.height / 2;
    // Origin angle on screen (y down): bottom, right, top, left.
    const float origins[4] = {Mathf::PI / 2, 0, -Mathf::PI / 2, Mathf::PI};
    float start = origins[std::clamp(item.fillOrigin, 0, 3)];
    // A clockwise fill of 0.25 from the top sweeps from -PI/2 to 0, the upper right quarter.
    float sweep = item.fillAmount * 2 * Mathf::PI * (item.fillClockwise ? 1.0f : -1.0f);
    SDL_Color c = ToSdl(item.color);
    auto vertex = [&](float x, float y) {
        return SDL_Vertex{{x, y}, c, {(x - item.dst.x) / item.dst.width, (y - item.dst.y) / item.dst.height}};
    };
    // A ray from the centre to the box's edge.
    auto edge = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        // The nearer of the two sides is the one the ray hits. In a 100x60 box at angle 0 this is
        // min(50, 1e9) = 50; the large value stands in where the ray runs parallel to a side.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return vertex(cx + dx * t, cy + dy * t);
    };
    constexpr int kSteps = 64;
    // The steps follow the filled share: 0.25 takes 16, and a sliver of 0.01 still gets 2.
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
    // The triangles use the full sprite texture, so there is no sized copy to note.
    if (tracking) return;
    SDL_RenderGeometry(renderer, tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

SDL_Texture* SdlPainter::TextTexture(const DrawItem& item, float& offsetX, float& offsetY, int& w, int& h) {
    const TextDrawData& text = *item.text;
    const TextLayoutResult& layout = text.layout;
    // Starting from 0 means that runs left of or above the box move the texture's corner, while
    // runs further in do not. A run at x -3 with an outline of 1.5, padded to 2, gives an offset
    // of -5.
    float shiftX = 0, shiftY = 0;
    for (auto& run : layout.runs) {
        shiftX = std::min(shiftX, run.x);
        shiftY = std::min(shiftY, run.y);
    }
    float pad = std::ceil(text.outline.width);
    offsetX = shiftX - pad;
    offsetY = shiftY - pad;
    // The key is built once and kept with the text data, so data whose content changes must come
    // with an empty paintKey, or the old texture is drawn again.
    if (text.paintKey.empty()) text.paintKey = TextKey(text);
    SDL_Texture* tex = textures.Get(text.paintKey, [&] {
        // Inline sprites are drawn apart (DrawText), so the text's tint does
        // not colour them.
        return RasterizeText(layout, text.settings, text.outline);
    }, true);
    // The size is read from the texture, since the raster can be larger than the layout box.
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
    Vector2 box = item.text->settings.box;
    // Layout units become screen units here: a box 200 wide shown 100 wide gives 0.5. An empty box
    // side has no ratio, so it counts as 1.
    float sx = box.x > 0 ? item.dst.width / box.x : 1;
    float sy = box.y > 0 ? item.dst.height / box.y : 1;
    Rect dst{item.dst.x + ox * sx, item.dst.y + oy * sy, float(w) * sx, float(h) * sy};
    DrawQuad(tex, w, h, item, item.color, {0, 0, 1, 1}, dst, false, SpriteRef{});
    for (auto& run : item.text->layout.runs) {
        if (run.kind != TextRun::Kind::Sprite) continue;
        int sw = 0, sh = 0;
        SDL_Texture* sprite = SpriteTexture(run.text, Variant::Normal, sw, sh);
        // Run positions are relative to the layout box, so the texture's offset is not added.
        Rect at{item.dst.x + run.x * sx, item.dst.y + run.y * sy, run.width * sx, run.height * sy};
        // Inline sprites keep their own colours and take just the alpha of the text.
        DrawQuad(sprite, sw, sh, item, Color(1, 1, 1, item.color.a), {0, 0, 1, 1}, at, false, {&run.text});
    }
}

void SdlPainter::DrawSolid(const DrawItem& item) {
    // SDL's default for filled rectangles ignores alpha, so blending has to be switched on for
    // translucent ones.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
    SDL_FRect r{item.dst.x, item.dst.y, item.dst.width, item.dst.height};
    SDL_RenderFillRectF(renderer, &r);
}

}  // namespace engine
