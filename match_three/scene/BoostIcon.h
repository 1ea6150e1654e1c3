#pragma once
// A booster button of the level: extra moves (once a level), the free swap
// (the hand) and the shuffle. Its stock text is read back as the stock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace match_three {

enum class BoostType {
    ExtraMoves = 0,
    Packages = 1,
    Stripes = 2,
    ExtraTime = 3,
    Bomb = 4,
    Colorful_bomb = 5,
    Hand = 6,
    Random_color = 7,
    Colorful_bomb_select = 8,
    None = 9
};

class BoostIcon : public engine::ComponentOf<BoostIcon> {
public:
    static constexpr const char* kTypeName = "BoostIcon";
    BoostType type = BoostType::None;
    engine::Handle<engine::Text> boostCount;

    // The button's click.
    void ActivateBoost();
    void UnCheckBoost();
    // The stock text as a whole number (0 when it is not one).
    int BoostCount() const;
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;
};

}  // namespace match_three
