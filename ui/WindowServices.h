#pragma once
// What the window stack needs from the rest of the game. Core fills these in
// when it adds the manager; left empty they do nothing, so the stack runs on
// its own (tests, tools).
#include <functional>
#include <string>

struct WindowServices {
    // Core.blockInput: while true the back key does nothing.
    std::function<bool()> isInputBlocked;
    // The sound manager's PlaySound.
    std::function<void(const std::string&)> playSound;
    // The tutorial's event channel ("window_opened", "window_closed").
    std::function<void(const std::string&)> raiseDialogueEvent;
    // Keeps a tutorial line that must stay above windows on top.
    std::function<void()> refreshDialogHierarchy;
    // Core.confettiParticle, played when the results window opens.
    std::function<void()> playConfetti;

    bool InputBlocked() const { return isInputBlocked && isInputBlocked(); }
    void PlaySound(const std::string& name) const {
        if (playSound) playSound(name);
    }
    void RaiseDialogueEvent(const std::string& name) const {
        if (raiseDialogueEvent) raiseDialogueEvent(name);
    }
    void RefreshDialogHierarchy() const {
        if (refreshDialogHierarchy) refreshDialogHierarchy();
    }
    void PlayConfetti() const {
        if (playConfetti) playConfetti();
    }
};
