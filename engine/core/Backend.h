#pragma once
// What the engine needs of a platform backend (SDL2 on desktop and Android;
// none at all for tests, which drive the frame loop by hand).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class IBackend {
public:
    virtual ~IBackend() = default;
    // Moves platform events into Input, and reports quit / pause / resume
    // through the engine.
    virtual void PollEvents() = 0;
    // Draws the loaded scenes.
    virtual void Render() = 0;
    virtual void Present() = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Where an object shows on the design frame (pixels, origin top-left), for
    // automation taps; nullopt when it has no on-screen place.
    virtual std::optional<Vector2> ScreenPointOf(const GameObject& object) = 0;
    // Sleeps for the rest of the frame budget, when the loop runs in real time.
    virtual void WaitForNextFrame(double /*secondsLeft*/) {}
    // The picture laid over the bands beside (or above and below) the design
    // frame when the window has another shape: a horizontal strip, turned
    // upright for the side bands. Empty: plain black bands.
    virtual void SetBandSprite(const std::string& /*sprite*/) {}
};

}  // namespace engine
