#pragma once
// The desktop (and Android) platform backend over SDL2: window and renderer,
// events into the engine's Input (mouse and fingers as pointers in
// design-frame pixels, keys, text), drawing the scenes, screenshots and audio.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlVideo.h"

namespace engine {

struct BackendOptions {
    bool headless = false;
    // Walk the scenes and lay out texts but draw nothing (benchmarks).
    bool nullRenderer = false;
    bool audio = true;  // never opened when headless
    VideoOptions video;
};

class SdlBackend final : public IBackend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    // Also loads the sprite manifests and installs the UI into the current
    // engine when there is one.
    bool Open(const BackendOptions& options);
    void Close();

    void PollEvents() override;
    void Render() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    std::optional<Vector2> ScreenPointOf(const GameObject& object) override;
    void WaitForNextFrame(double secondsLeft) override;

    SdlVideo& Video() { return video; }
    const DrawList& LastDrawList() const { return drawList; }

    // SDL key names to the engine's ("escape", "back", "return", "a", ...);
    // empty for keys the game does not use.
    static std::string KeyName(int sdlKeycode);

private:
    int FingerPointer(long long fingerId, bool create);
    Vector2 FingerToDesign(float nx, float ny) const;

    BackendOptions options;
    SdlVideo video;
    std::unique_ptr<SdlPainter> painter;
    DrawList drawList;
    std::map<long long, int> fingers;
    bool textInputOn = false;
};

}  // namespace engine
