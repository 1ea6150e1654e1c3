#pragma once
// The window and the renderer. Every frame is drawn into a 1024 x 600 target
// and then fitted into the window (Letterbox.h), so screenshots are always the
// design frame whatever the window size. Headless runs have no window at all:
// a software renderer draws into a surface.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct VideoOptions {
    bool headless = false;
    std::string title = "Dwellory";
    int windowWidth = kDesignWidth;
    int windowHeight = kDesignHeight;
    bool vsync = true;
};

class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool Open(const VideoOptions& options);
    void Close();
    bool IsOpen() const { return renderer != nullptr; }
    bool IsHeadless() const { return headless; }
    bool IsAccelerated() const { return accelerated; }

    SDL_Renderer* Renderer() const { return renderer; }
    SDL_Window* Window() const { return window; }

    // Targets the design frame and clears it.
    void BeginFrame(Color clear);
    // Targets the design frame as it is; false when there is none.
    bool TargetFrame();
    // Shows the frame in the window (no-op headless).
    // Shows the frame letterboxed in the window; `bands` may draw into the
    // bands around it (window pixels) before the frame is shown.
    void Present(const std::function<void(const FrameFit& fit, int windowWidth, int windowHeight)>& bands = {});
    // PNG or JPG by the file's extension (".jpg" / ".jpeg", quality 90).
    bool SaveScreenshot(const std::string& path);
    // A copy of the design frame (caller frees), or null.
    SDL_Surface* ReadFrame();

    FrameFit CurrentFit() const;

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frameTarget = nullptr;  // windowed
    SDL_Surface* frameSurface = nullptr;  // headless
    bool headless = false;
    bool accelerated = false;
};

// SDL's video subsystem with a driver that needs no display under headless
// (offscreen, then dummy). Safe to call more than once.
bool InitSdlVideo(bool headless);

}  // namespace engine
