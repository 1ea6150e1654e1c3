#pragma once
// Sprite manifests: one sprite per line, "name kind args...".
//   coin        emoji 1FA99
//   coin_shadow emoji 1FA99 silhouette=#00000080 size=96
//   gem_red     emoji 1F48E tint=#FF8080
//   panel_main  panel fill=#FFF3D6 border=#8A5A2B radius=24 size=128x128
// Kinds other than "emoji" name a procedural painter; its key=value pairs are
// the painter's parameters. "#" starts a comment line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct SpriteDef {
    std::string name;
    std::string kind;                  // "emoji" or a painter name
    std::vector<uint32_t> codePoints;  // emoji only
    std::map<std::string, std::string> params;
    int width = 0, height = 0;  // 0: the kind's default

    std::optional<Color> ColorParam(const std::string& key) const;
    float FloatParam(const std::string& key, float fallback) const;
    friend bool operator==(const SpriteDef&, const SpriteDef&) = default;
};

struct ManifestParseResult {
    std::vector<SpriteDef> sprites;
    std::vector<std::string> errors;  // "line N: ..." for lines that were skipped
};

ManifestParseResult ParseSpriteManifest(std::string_view text);

// UTF-8 for a sequence of code points.
std::string EncodeUtf8(const std::vector<uint32_t>& codePoints);

}  // namespace engine
