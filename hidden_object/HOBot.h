#pragma once
// The round's automation commands, for development builds: "dump-state"
// prints the round (customers with their wishes and coins, every wanted
// object with a tap point where it is the topmost hit, time left, open
// windows); "tap-wanted" taps what a player would tap next (the button that
// starts the round in an intro or memorise window, else a waiting customer's
// wish, else a coin to collect, else the magnet when a wish's object cannot
// be tapped, else nothing; it never fails); "play-round SECONDS" taps so
// every 0.4 s until the results window opens.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class HOObject;

namespace HOBot {

// A point of the design frame where a tap lands on the object and on nothing
// drawn over it (no other object, no UI); nullopt when there is none.
std::optional<engine::Vector2> SafeTapPoint(const HOObject& object);
std::vector<std::string> StateLines();
std::optional<engine::Vector2> NextTap();
// Registers both commands (development builds only; a release build has no bot).
void RegisterCommands();

}  // namespace HOBot
