#include "core/CoreStart.h"

#include "core/start/Core.h"

// The first access to the central object runs start-up with the saved record
// already; the explicit call then returns at once. Without a running engine
// there is no central object to start.
void RequestCoreStart() {
    if (!engine::Engine::HasCurrent() || Core::alreadyInit) return;
    if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
}

bool IsCoreReInitializing() { return Core::reInitializing; }
