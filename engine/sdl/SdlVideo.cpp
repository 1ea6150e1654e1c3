/*
 * Sets up SDL video, owns the window and renderer, and brings each finished frame to the screen or
 * into an image file. Open picks one of two setups: headless, a software renderer over
 * frameSurface; windowed, a renderer with frameTarget as its off-screen target. Present leaves the
 * window as the target, so the next drawing must start with BeginFrame or TargetFrame. ReadFrame
 * and SaveScreenshot take the design frame, not the window. A null renderer means closed.
 */
#include "engine/sdl/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

bool InitSdlVideo(bool headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // A driver named in the environment wins: SDL_SetHint does not override a set variable, so the
    // loop could not change it. The plain init below then uses that driver.
    if (headless && !std::getenv("SDL_VIDEODRIVER")) {
        for (const char* driver : {"offscreen", "dummy"}) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        }
        Log::Error(std::string("[SdlVideo] No headless video driver: ") + SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("[SdlVideo] SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

SdlVideo::~SdlVideo() { Close(); }

bool SdlVideo::Open(const VideoOptions& options) {
    // Reopening frees the old window and renderer first. A failure part way closes again, so after
    // false IsOpen is false too.
    Close();
    headless = options.headless;
    if (!InitSdlVideo(headless)) return false;
    // Smooth scaling on the GPU: sprites are made once at one size and drawn
    // at many. The software renderer of headless runs keeps the fast nearest
    // scaling (linear doubles its frame time).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, headless ? "nearest" : "linear");
    if (headless) {
        frameSurface = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = frameSurface ? SDL_CreateSoftwareRenderer(frameSurface) : nullptr;
        if (!renderer) {
            Log::Error(std::string("[SdlVideo] No software renderer: ") + SDL_GetError());
            Close();
            return false;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("[SdlVideo] No window: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer = SDL_CreateRenderer(window, -1, flags);
    // Judged on the first attempt alone, so the software fallback below leaves it false.
    accelerated = renderer != nullptr;
    if (!renderer) {
        Log::Warning(std::string("[SdlVideo] No GPU renderer, using software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Log::Error(std::string("[SdlVideo] No renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    // A texture takes its scaling quality from the hint when it is created, so the hint has to be
    // set before this.
    frameTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kDesignWidth,
                                    kDesignHeight);
    if (!frameTarget) {
        Log::Error(std::string("[SdlVideo] No frame target: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

// Frees things before what they stand on: the target before its renderer, the renderer before the
// surface or window it draws to. SDL frees a renderer's remaining textures with it, so a
// TextureCache on this renderer must be cleared earlier. The nulled pointers let the destructor
// run Close again without effect.
void SdlVideo::Close() {
    if (frameTarget) SDL_DestroyTexture(frameTarget);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (frameSurface) SDL_FreeSurface(frameSurface);
    if (window) SDL_DestroyWindow(window);
    frameTarget = nullptr;
    renderer = nullptr;
    frameSurface = nullptr;
    window = nullptr;
}

void SdlVideo::BeginFrame(Color clear) {
    if (!renderer) return;
    if (frameTarget) SDL_SetRenderTarget(renderer, frameTarget);
    // Truncates after clamping to a byte's range: 0.5 gives 127.5 and so 127.
    auto b = [](float v) { return Uint8(Mathf::Clamp01(v) * 255); };
    SDL_SetRenderDrawColor(renderer, b(clear.r), b(clear.g), b(clear.b), 255);
    SDL_RenderClear(renderer);
}

bool SdlVideo::TargetFrame() {
    if (!renderer) return false;
    // Headless has no frameTarget, because its renderer draws straight into frameSurface; there is
    // nothing to switch.
    return !frameTarget || SDL_SetRenderTarget(renderer, frameTarget) == 0;
}

FrameFit SdlVideo::CurrentFit() const {
    // Without a window the design size stands in for the window size, so headless callers still
    // get a fit.
    if (!window || !renderer) return FitDesignFrame(kDesignWidth, kDesignHeight);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return FitDesignFrame(w, h);
}

void SdlVideo::Present(const std::function<void(const FrameFit&, int, int)>& bands) {
    if (!renderer || headless) return;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    FrameFit fit = CurrentFit();
    SDL_Rect dst{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(renderer, frameTarget, nullptr, &dst);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // An offset on either axis means there are bands. They are drawn after the frame, over the
    // black, and before the present.
    if (bands && (fit.x > 0 || fit.y > 0)) bands(fit, w, h);
    SDL_RenderPresent(renderer);
}

SDL_Surface* SdlVideo::ReadFrame() {
    if (!renderer) return nullptr;
    if (headless) return SDL_ConvertSurfaceFormat(frameSurface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // SDL reads pixels from the current target, so frameTarget is set for the read and the earlier
    // target is put back, also after a failed read.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, frameTarget);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        Log::Error(std::string("[SdlVideo] Read-back failed: ") + SDL_GetError());
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_SetRenderTarget(renderer, previous);
    return out;
}

bool SdlVideo::SaveScreenshot(const std::string& path) {
    SDL_Surface* frame = ReadFrame();
    if (!frame) return false;
    // The frame is opaque; a stray alpha from blending must not make the
    // picture see-through in a viewer.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(frame);
    if (!rgb) return false;
    std::string lower = path;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Only the copy is lowered: Shot.JPG is written as JPEG under its own name, and any other
    // ending gives PNG data.
    bool jpg = lower.ends_with(".jpg") || lower.ends_with(".jpeg");
    int rc = jpg ? IMG_SaveJPG(rgb, path.c_str(), 90) : IMG_SavePNG(rgb, path.c_str());
    SDL_FreeSurface(rgb);
    if (rc != 0) {
        Log::Error("[SdlVideo] Cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
