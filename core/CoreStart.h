#pragma once
// How the save manager and the clock reach the central object without
// depending on it: start-up installs these hooks (flow/start/Core.cpp), so the
// record and its codec stay usable on their own (tools, fuzzers, benchmarks).
#include <functional>

struct CoreStartHooks {
    // Runs the one-time start-up (Core.Init(null)); does nothing once it ran.
    std::function<void()> start;
    // True while the central object re-initialises.
    std::function<bool()> reInitializing;
};

void SetCoreStartHooks(CoreStartHooks hooks);

// Runs the central object's start-up when something asks for the player
// record before start-up has installed one. Without hooks, does nothing.
void RequestCoreStart();

// True while the central object re-initialises (Core.reInitializing); the
// clock skips its tick meanwhile.
bool IsCoreReInitializing();
