#pragma once
// Commands a game adds to the automation script. The script sits in the
// engine core and knows nothing of the game's rules, so the game registers
// what it wants a script to ask of it (a bot that reads the round, a tap on
// what a player would tap next) before the script is parsed. A command takes
// the rest of its line as text; it may print, fail, or ask for a real tap.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine::GameCommands {

struct Result {
    std::optional<Vector2> tapAt;  // design-frame pixels: a press now, the release next frame
    std::string failure;           // non-empty fails the script with this reason
};

using Handler = std::function<Result(const std::string& argument)>;

// Replaces a command of the same name. Built-in commands win over these.
void Register(const std::string& name, Handler handler);
void Unregister(const std::string& name);
const Handler* Find(const std::string& name);

}  // namespace engine::GameCommands
