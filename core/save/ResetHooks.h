#pragma once
// What a game reset asks of other subsystems: the level-progress gifts of the
// hidden-object results window start over. The results window fills the hook
// when its templates are registered.
#include <functional>

inline std::function<void()> resetLevelProgressBonusHook;
void ResetLevelProgressBonus();
