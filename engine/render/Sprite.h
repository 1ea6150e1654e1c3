#pragma once
// A sprite reference. Sprites are drawn by the sprite provider from their
// name, so a reference is only the name; sizes come from the provider.
// Pixels per unit is 100 for every sprite, matching the world camera.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string name;
    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n ? n : "") {}
    bool IsNull() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    static constexpr float kPixelsPerUnit = 100;
    // Native size in pixels (0 for a null sprite).
    Vector2 PixelSize() const;
    // Size in world units.
    Vector2 WorldSize() const { return PixelSize() / kPixelsPerUnit; }
};

// A named set of sprites (an atlas): the sprites of one manifest, looked up
// by their names, or an explicit list.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string name, std::vector<std::string> spriteNames);
    // The sprites defined in the manifest "Art/<manifest>".
    static SpriteAtlas FromManifest(const std::string& manifest);

    const std::string& Name() const { return name; }
    int spriteCount() const { return int(names.size()); }
    bool Contains(const std::string& spriteName) const;
    // A null sprite when the set does not have it.
    Sprite GetSprite(const std::string& spriteName) const;
    Sprite operator[](const std::string& spriteName) const { return GetSprite(spriteName); }
    const std::vector<std::string>& Names() const { return names; }

private:
    std::string name;
    std::vector<std::string> names;
};

}  // namespace engine
