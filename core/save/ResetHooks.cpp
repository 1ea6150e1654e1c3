/*
 * Forwards a reset request to a hook that other code can install.
 */
#include "core/save/ResetHooks.h"

void ResetLevelProgressBonus() {
    // Without an installed hook the call does nothing.
    if (resetLevelProgressBonusHook) resetLevelProgressBonusHook();
}
