/*
 * Keeps one set of hooks, built on first use; an unset hook means no start and not
 * re-initialising.
 */
#include "core/CoreStart.h"

namespace {
CoreStartHooks& Hooks() {
    static CoreStartHooks hooks;
    return hooks;
}
}  // namespace

void SetCoreStartHooks(CoreStartHooks hooks) { Hooks() = std::move(hooks); }

void RequestCoreStart() {
    if (Hooks().start) Hooks().start();
}

bool IsCoreReInitializing() { return Hooks().reInitializing && Hooks().reInitializing(); }
