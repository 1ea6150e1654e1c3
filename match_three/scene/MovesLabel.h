#pragma once
// The limit's icon beside the level's counter: footsteps on a moves level,
// an hourglass on a time level. And LimitKindOnly, which keeps an object
// (the extra-moves or the extra-time booster) only on its kind of level.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "match_three/board/BoardTypes.h"

namespace match_three {

// sprites[0] for moves, sprites[1] for time; out of range keeps the picture.
int MovesLabelIndex(LIMIT limitType, std::size_t spriteCount);

class MovesLabel : public engine::ComponentOf<MovesLabel> {
public:
    static constexpr const char* kTypeName = "MovesLabel";
    std::vector<engine::Sprite> sprites;

    // Also at Start: the scene is built before its level is read.
    void OnEnable() override { Show(); }
    void Start() override { Show(); }

private:
    void Show();
};

class LimitKindOnly : public engine::ComponentOf<LimitKindOnly> {
public:
    static constexpr const char* kTypeName = "LimitKindOnly";
    LIMIT shownOn = LIMIT::MOVES;
    void Start() override;
};

}  // namespace match_three
