#pragma once
// A booster's effect over the board. Its animation calls ShowEffect when
// the burst should show (a ring, "Prefabs/Effects/CircleExpl", for the
// colour shuffle's "random_color_item") and OnFinished at its end: the level
// looks for runs 0.2 s later and the effect goes away.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "match_three/scene/BoostRules.h"

namespace engine {
class GameObject;
}

namespace match_three {

class BoostAnimation : public engine::ComponentOf<BoostAnimation> {
public:
    static constexpr const char* kTypeName = "BoostAnimation";
    static constexpr const char* kCircleExpl = "Prefabs/Effects/CircleExpl";
    static constexpr float kCircleSeconds = 0.4f;

    int square = -1;  // the board cell it plays on; -1: the whole board

    void ShowEffect();
    void OnFinished(BoostType boostType);
};

// The effect's object name for a booster ("random_color_item" for the
// shuffle), empty for boosters without one.
std::string BoostEffectName(BoostType type);

// Plays the booster's effect at `at` under `parent` (board space): a short
// grow that calls the two events. Null for boosters without an effect.
engine::GameObject* PlayBoostEffect(engine::GameObject* parent, BoostType type, engine::Vector2 at);

}  // namespace match_three
