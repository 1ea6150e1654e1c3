/*
 * Keeps one texture per key, made on first request, and frees it by expiry, by a key test or all
 * at once. The frame counter moves only in EndFrame; Get and Find stamp it on the entry they
 * return, and that stamp decides expiry. The renderer must outlive the textures, so Clear has to
 * run before it is destroyed.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>

namespace engine {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::SetRenderer(SDL_Renderer* value) {
    if (value == renderer) return;
    // Textures belong to the renderer that made them, so they go before the switch.
    Clear();
    renderer = value;
}

SDL_Texture* TextureCache::Get(const std::string& key, const std::function<SDL_Surface*()>& make, bool transient) {
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastFrame = frame;
        return it->second.texture;
    }
    SDL_Texture* texture = nullptr;
    if (renderer) {
        if (SDL_Surface* surface = make()) {
            texture = SDL_CreateTextureFromSurface(renderer, surface);
            if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    // A failed make is stored as null too, so the same key is not tried again until its entry is
    // dropped.
    entries[key] = {texture, frame, transient};
    return texture;
}

SDL_Texture* TextureCache::Find(const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    it->second.lastFrame = frame;
    return it->second.texture;
}

void TextureCache::EndFrame(int maxIdleFrames) {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // With 120 idle frames allowed, an entry last used in frame 10 stays at 130 and goes at
        // 131.
        if (it->second.transient && frame - it->second.lastFrame > maxIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ForgetIf(const std::function<bool(const std::string& key)>& drop) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (drop(it->first)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, e] : entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries.clear();
}

}  // namespace engine
