#pragma once
// Textures made from surfaces, by key. Sprites stay until their images are
// released; text textures that were not drawn for a while are dropped, since
// texts change (counters, timers) and each change makes a new key.
#include <functional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer = nullptr) : renderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void SetRenderer(SDL_Renderer* value);

    // The texture for `key`; `make` is called when it is missing and returns
    // a surface the cache frees after upload. `transient` entries expire.
    SDL_Texture* Get(const std::string& key, const std::function<SDL_Surface*()>& make, bool transient = false);
    // The texture for `key` if it was made, else null (nothing is made).
    SDL_Texture* Find(const std::string& key);
    // Frees transient textures unused for `maxIdleFrames` frames.
    void EndFrame(int maxIdleFrames = 120);
    void Clear();
    // Frees the textures whose key `drop` names.
    void ForgetIf(const std::function<bool(const std::string& key)>& drop);
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int lastFrame = 0;
        bool transient = false;
    };
    SDL_Renderer* renderer;
    std::unordered_map<std::string, Entry> entries;
    int frame = 0;
};

}  // namespace engine
