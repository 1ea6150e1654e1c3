/*
 * Reads a room's text list into a name-to-sprite map: Load fetches the text and Parse splits it
 * line by line, so Parse also works on text from elsewhere.
 */
#include "decor/room/DecorSpriteMap.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

DecorSpriteMap DecorSpriteMap::Parse(std::string_view text) {
    DecorSpriteMap map;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, sprite;
        // A line with one word is skipped, words after the second are ignored, and a repeated name
        // keeps its last sprite.
        if (words >> name >> sprite) map.sprites[name] = sprite;
    }
    return map;
}

DecorSpriteMap DecorSpriteMap::Load(int room) {
    const std::string path = "DecorScene/DecorScene_" + std::to_string(room);
    const std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        engine::Log::Warning("[DecorSceneController] Missing sprite map " + path);
        // With an empty map, Find gives a null sprite for any name.
        return {};
    }
    return Parse(*text);
}

engine::Sprite DecorSpriteMap::Find(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? engine::Sprite() : engine::Sprite(found->second);
}
