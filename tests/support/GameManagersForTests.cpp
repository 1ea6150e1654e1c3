// Test binaries that run a whole start-up get the game's managers the way
// app/main.cpp does: the registry is filled before any test runs.
#include "game/start/GameManagers.h"

namespace {
const bool gameManagersRegistered = [] {
    RegisterGameManagers();
    return true;
}();
}  // namespace
