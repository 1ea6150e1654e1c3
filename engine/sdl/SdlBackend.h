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
    // Headless runs paint a frame only when its pixels are asked for (a
    // screenshot); true paints every frame, as a window does.
    bool paintEveryFrame = false;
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
    void SetBandSprite(const std::string& sprite) override { bandSprite = sprite; }

    SdlVideo& Video() { return video; }
    const DrawList& LastDrawList() const { return drawList; }
    // Frames actually painted since Open (unchanged and unwatched ones are not).
    long long PaintedFrames() const { return paintedFrames; }

    // SDL key names to the engine's ("escape", "back", "return", "a", ...);
    // empty for keys the game does not use.
    static std::string KeyName(int sdlKeycode);

private:
    int FingerPointer(long long fingerId, bool create);
    Vector2 FingerToDesign(float nx, float ny) const;
    // Paints the collected list unless the frame already shows it.
    void PaintPending();
    // After a scene load: lets go of the images the new frame does not draw.
    void ReleaseUnusedImages();

    BackendOptions options;
    SdlVideo video;
    std::unique_ptr<SdlPainter> painter;
    DrawList drawList;
    DrawList previousList;  // the frame before drawList
    DrawList paintedList;   // what the frame shows now
    bool previousPainted = false;  // Paint ran on previousList
    Color paintedBackground;
    int paintedGeneration = 0;
    bool framePainted = false;
    bool framePaintedNow = false;  // Paint ran on drawList
    bool paintedSettled = false;   // paintedList was painted after a list like it
    long long paintedFrames = 0;
    std::map<long long, int> fingers;
    std::string bandSprite;
    // Read by the scene-loaded handler, which may outlive this backend.
    std::shared_ptr<bool> open = std::make_shared<bool>(false);
    bool textInputOn = false;
    bool releasePending = false;
};

}  // namespace engine
