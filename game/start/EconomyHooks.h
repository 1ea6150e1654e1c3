#pragma once
// Connects the economy's bookkeeping to the services of the central object:
// the game clock, the floating texts, the windows, the delayed calls and the
// achievement teaser. Start-up runs it once the managers exist.
class Core;

void ConnectEconomyHooks(Core& core);
