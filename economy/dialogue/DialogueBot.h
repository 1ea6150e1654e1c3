#pragma once
// The tutorial's automation command, for development builds:
// "play-tutorial [SECONDS] [NAME...] [shots=PREFIX]" plays the running tutorial as a player
// would. While a line is on screen it taps the line's button, or else the
// object the line releases above the input block: the arrow's target when
// the arrow points at a released object (a found item, a customer's coin, a
// panel button), else a button named NAME inside a released object, else the
// released object's own (or first) button. It returns once no line has been
// on screen for a moment (the event ended, or it waits for something the
// player does in the game), and fails when a line offers nothing to tap or
// the tutorial is still going after SECONDS (default 60). "shots=PREFIX"
// saves a picture of each line before it is answered, PREFIX + "lineN.png".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class DialogueManager;
namespace engine {
class GameObject;
}

namespace DialogueBot {

struct Tap {
    std::optional<engine::Vector2> at;  // design-frame pixels
    std::string failure;                // why nothing can be tapped
};

// True while the box shows a line a player can see: not while the event
// waits for a trigger, nor behind the loading curtain.
bool LineOnScreen(const DialogueManager& dialogue);
// What a player taps for the line on screen; preferred names pick a button
// inside a released object.
Tap NextTap(const DialogueManager& dialogue, const std::vector<std::string>& preferred);
void RegisterCommands();

}  // namespace DialogueBot
