/*
 * Turns a text resource into sprites, one for each line that is neither blank nor a comment, in
 * file order and with duplicates kept.
 */
#include "flow/start/SpriteFolder.h"

#include <sstream>

#include "engine/core/Resources.h"

std::vector<engine::Sprite> LoadSpriteFolder(const std::string& path) {
    std::istringstream lines(engine::Resources::LoadText(path));
    std::vector<engine::Sprite> sprites;
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // Trimming "\r" too lets files with Windows line ends work: "  coin \r" becomes "coin".
        const auto last = line.find_last_not_of(" \t\r");
        sprites.emplace_back(line.substr(first, last - first + 1));
    }
    return sprites;
}
