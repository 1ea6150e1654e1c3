#include "core/save/ResetHooks.h"

// Nothing to reset until the hidden-object results window keeps its gifts.
void ResetLevelProgressBonus() {}
