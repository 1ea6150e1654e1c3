#pragma once
// What the tutorial player asks of the rest of the game: the full-screen
// input block and the objects that stay tappable above it, the click sound,
// the analytics of tutorial starts and ends, and the decor scene's button
// refresh before a line shows. Start-up hands in the central object's
// (ForCore); tests hand in their own. An empty hook does nothing.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class Core;

struct DialogueHost {
    std::function<void(bool blocked)> blockInput;
    std::function<void(engine::GameObject*)> setUnblockableObject;
    std::function<void()> clearUnblockableObjects;
    std::function<void(const std::string& sound)> playSound;
    // stage is "start" or "complete"; tutorialId is the event's name.
    std::function<void(const std::string& stage, const std::string& tutorialId)> tutorialEvent;
    std::function<void()> refreshSceneButtons;

    static DialogueHost ForCore(Core& core);
};
