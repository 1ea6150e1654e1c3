#pragma once
// A room's sprite map: the names the room asks for ("sofa_2", "curtain_1_0",
// "icon-sofa_2_icon") and the drawings behind them. Names repeat from room
// to room, so each room lists its own ("DecorScene/DecorScene_<room>": one
// "name sprite" pair a line, "#" starts a comment).
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

class DecorSpriteMap {
public:
    static DecorSpriteMap Parse(std::string_view text);
    static DecorSpriteMap Load(int room);

    // The sprite behind the name; a null sprite when the map lacks it.
    engine::Sprite Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return sprites.count(name) > 0; }
    std::size_t Count() const { return sprites.size(); }
    const std::map<std::string, std::string>& Entries() const { return sprites; }

private:
    std::map<std::string, std::string> sprites;
};
