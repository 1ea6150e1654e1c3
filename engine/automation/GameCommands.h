#pragma once
// Commands the game adds to automation scripts (development builds). The
// script runner sits below the game and cannot see it, so the game registers
// a handler by name at start-up; a script line with that name runs it. A
// handler answers with what the script should do next: nothing, a tap, a
// drag the script plays like its own `drag`, or a failure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GameCommandAction {
    std::string failure;                 // non-empty: the script fails with this reason
    std::optional<Vector2> tapAt;        // design-frame pixels
    std::optional<Vector2> dragFrom, dragTo;
    double dragSeconds = 0.3;
    // Set: the script waits, frame by frame, until it answers true; it
    // fails after `untilSeconds` of unscaled time.
    std::function<bool()> until;
    double untilSeconds = 10;
    std::string untilWhat = "the game's condition";  // for the failure message
    // Set: asked before each poll of `until`; a non-empty answer fails the
    // script at once with that reason (a wait that can no longer succeed).
    std::function<std::string()> untilFailure;
};

// The words after the command, quotes resolved.
using GameCommand = std::function<GameCommandAction(const std::vector<std::string>& args)>;

class GameCommands {
public:
    // Replaces a handler of the same name. A built-in command cannot be
    // replaced: the script reads built-ins first.
    static void Register(const std::string& name, GameCommand handler);
    static void Unregister(const std::string& name);
    static const GameCommand* Find(const std::string& name);
};

}  // namespace engine
