#pragma once
// What a game reset asks of other subsystems: the level-progress gifts of the
// hidden-object results window start over.
void ResetLevelProgressBonus();
