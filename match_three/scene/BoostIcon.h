#pragma once
// A booster button of the level (the kinds and what a press does are in
// BoostRules.h). Its stock text is read back as the stock; the child
// "Active" shows while it is the active booster, "Lock" while it is locked.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "match_three/scene/BoostRules.h"

namespace engine {
class Text;
}

namespace match_three {

class BoostIcon : public engine::ComponentOf<BoostIcon> {
public:
    static constexpr const char* kTypeName = "BoostIcon";
    BoostType type = BoostType::None;
    engine::Handle<engine::Text> boostCount;

    // The button's click.
    void ActivateBoost();
    void UnCheckBoost();
    // The level's booster counters back to 0 (a level's start).
    void InitBoost();
    // The stock text as a whole number (0 when it is not one).
    int BoostCount() const;
    // The stock text shows "+" (buy more) instead of a number.
    void ShowPlus(bool plus);
    // The stock is what its text shows; a use does not count it down.
    void DecreaseBooster() {}
    void Check() {}
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;

    void OnEnable() override;
    void Update() override;

private:
    bool enabledBefore = false;  // buttons already there when the scene starts keep their look
};

}  // namespace match_three
