#pragma once
// Runs the central object's one-time start-up (Core.Init(null)) when
// something asks for the player record before start-up has installed one.
// Does nothing once start-up has run.
void RequestCoreStart();

// True while the central object re-initialises (Core.reInitializing); the
// clock skips its tick meanwhile.
bool IsCoreReInitializing();
