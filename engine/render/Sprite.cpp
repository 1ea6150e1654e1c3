/*
 * Resolves sprite names to sizes and sets of names to sprites. An atlas holds names only:
 * FromManifest fills it from a parsed manifest, and GetSprite hands out a reference after checking
 * membership.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/art/SpriteProvider.h"
#include "engine/core/Resources.h"

namespace engine {

Vector2 Sprite::PixelSize() const {
    if (name.empty()) return {};
    return SpriteProvider::Instance().NativeSize(name);
}

SpriteAtlas::SpriteAtlas(std::string n, std::vector<std::string> spriteNames)
    : name(std::move(n)), names(std::move(spriteNames)) {}

SpriteAtlas SpriteAtlas::FromManifest(const std::string& manifest) {
    std::vector<std::string> names;
    // A manifest that cannot be loaded gives an atlas that keeps its name but holds no sprites.
    if (auto text = Resources::TryLoadText("Art/" + manifest))
        for (auto& def : ParseSpriteManifest(*text).sprites) names.push_back(def.name);
    return SpriteAtlas(manifest, std::move(names));
}

bool SpriteAtlas::Contains(const std::string& spriteName) const {
    // A linear search, so each GetSprite call costs time in proportion to the atlas size.
    return std::find(names.begin(), names.end(), spriteName) != names.end();
}

Sprite SpriteAtlas::GetSprite(const std::string& spriteName) const {
    return Contains(spriteName) ? Sprite(spriteName) : Sprite();
}

}  // namespace engine
