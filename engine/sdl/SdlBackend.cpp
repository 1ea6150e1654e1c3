#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <string_view>
#include <unordered_set>

#include "engine/art/SpriteProvider.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/SceneCollector.h"

namespace engine {

namespace {
// SDL turns TERM and INT into a quit, which flushes a pending save; closing
// the terminal sends HUP, which would otherwise end the process on the spot.
// The handler only sets a flag: the next poll turns it into the same quit.
volatile std::sig_atomic_t hangupPending = 0;

extern "C" void OnHangup(int) { hangupPending = 1; }

void CatchHangup() {
    struct sigaction previous {};
    if (sigaction(SIGHUP, nullptr, &previous) != 0) return;
    if (previous.sa_handler == SIG_IGN) return;  // started under nohup: stay deaf to it
    struct sigaction action {};
    action.sa_handler = OnHangup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}
}  // namespace

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const BackendOptions& opts) {
    options = opts;
    options.video.headless = opts.headless;
    if (!video.Open(options.video)) return false;
    painter = std::make_unique<SdlPainter>(video.Renderer());
    SpriteProvider::Instance().LoadManifests();
    SoundManager::Instance().Init(options.audio && !options.headless);
    if (Engine::HasCurrent()) {
        InstallPresentation(Engine::Current());
        Engine::Current().SetBackend(this);
        // A scene's pictures go with it, so memory does not grow with every
        // scene visited: on the first frame of the next scene, the images,
        // textures and scaled copies that its draw list does not name (and
        // that are not the window pieces) are released; what is drawn later
        // is made again on first use.
        *open = false;
        open = std::make_shared<bool>(true);
        std::weak_ptr<bool> alive = open;
        Engine::Current().Scenes().sceneLoaded.push_back([this, alive](Scene&) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            releasePending = true;
            // The next frame starts afresh, as if nothing came before it,
            // whether or not this one was painted.
            drawList.clear();
            paintedList.clear();
            framePainted = false;
            framePaintedNow = true;
        });
    }
    // Touches are handled as fingers; the mouse copies SDL makes of them
    // would press every button twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
    CatchHangup();
    return true;
}

void SdlBackend::Close() {
    *open = false;
    if (Engine::HasCurrent() && Engine::Current().Backend() == this) Engine::Current().SetBackend(nullptr);
    drawList.clear();
    previousList.clear();
    paintedList.clear();
    framePainted = framePaintedNow = previousPainted = false;
    painter.reset();
    video.Close();
}

std::string SdlBackend::KeyName(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    switch (key) {
        case SDLK_ESCAPE: return "escape";
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        case SDLK_SPACE: return "space";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_F1: return "f1";
        case SDLK_BACKQUOTE: return "backquote";
        default: return {};
    }
}

int SdlBackend::FingerPointer(long long fingerId, bool create) {
    auto it = fingers.find(fingerId);
    if (it != fingers.end()) return it->second;
    if (!create) return -2;
    // The lowest free index, so pointer ids stay small like on a phone.
    int id = 0;
    for (bool used = true; used; ++id) {
        used = false;
        for (auto& [f, p] : fingers)
            if (p == id) used = true;
        if (!used) break;
    }
    fingers[fingerId] = id;
    return id;
}

Vector2 SdlBackend::FingerToDesign(float nx, float ny) const {
    int w = kDesignWidth, h = kDesignHeight;
    if (video.Window()) SDL_GetWindowSize(video.Window(), &w, &h);
    FrameFit fit = FitDesignFrame(w, h);
    return fit.WindowToDesign({nx * float(w), ny * float(h)});
}

void SdlBackend::PollEvents() {
    if (hangupPending) {
        hangupPending = 0;
        if (Engine::HasCurrent()) Engine::Current().RequestQuit(0);
    }
    bool wantText = InputField::Focused() != nullptr;
    if (wantText != textInputOn) {
        textInputOn = wantText;
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // Mouse coordinates are window points; the renderer may have more pixels
    // (high-DPI), so scale into its output before fitting.
    float scaleX = 1, scaleY = 1;
    if (video.Window()) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(video.Window(), &ww, &wh);
        SDL_GetRendererOutputSize(video.Renderer(), &ow, &oh);
        if (ww > 0 && wh > 0) {
            scaleX = float(ow) / float(ww);
            scaleY = float(oh) / float(wh);
        }
    }
    FrameFit fit = video.CurrentFit();
    auto mouse = [&](int x, int y) { return fit.WindowToDesign({float(x) * scaleX, float(y) * scaleY}); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (Engine::HasCurrent()) Engine::Current().RequestQuit(0);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                Input::PushPointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, -1,
                                    mouse(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::PushPointer({PointerEvent::Type::Move, -1, mouse(e.motion.x, e.motion.y)});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                float steps = e.wheel.preciseY != 0 ? e.wheel.preciseY : float(e.wheel.y);
                Input::PushPointer({PointerEvent::Type::Wheel, -1, mouse(x, y), steps});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                            : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                     : PointerEvent::Type::Move;
                Input::PushPointer({type, id, FingerToDesign(e.tfinger.x, e.tfinger.y)});
                if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
                std::string name = KeyName(e.key.keysym.sym);
                if (!name.empty()) Input::PushKey(name, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                framePainted = false;  // the frame target lost its pixels
                break;
            case SDL_TEXTINPUT:
                Input::PushText(e.text.text);
                break;
            default:
                break;
        }
    }
}

void SdlBackend::Render() {
    previousList.swap(drawList);
    previousPainted = framePaintedNow;
    framePaintedNow = false;
    SceneCollector::Collect(drawList);
    if (releasePending) ReleaseUnusedImages();
    if (options.nullRenderer || !painter) return;
    // An unwatched headless frame is painted later, if a screenshot wants it.
    if (options.headless && !options.paintEveryFrame) return;
    PaintPending();
}

void SdlBackend::ReleaseUnusedImages() {
    releasePending = false;
    std::unordered_set<std::string_view> drawn;
    for (const DrawItem& item : drawList)
        if (!item.sprite.empty()) drawn.insert(item.sprite);
    if (!bandSprite.empty()) drawn.insert(bandSprite);
    std::vector<std::string> released = SpriteProvider::Instance().ReleaseImagesExcept(
        [&](const std::string& name) { return drawn.count(name) > 0; });
    if (painter) painter->ForgetSprites(released);
}

void SdlBackend::PaintPending() {
    if (options.nullRenderer || !painter) return;
    Color background = SceneCollector::Background();
    if (framePaintedNow) return;
    // The frame target keeps its pixels, so a frame like the one it shows is
    // not painted again (when both were painted after the same list, as the
    // choice of scaled copies looks one frame back).
    int generation = SpriteProvider::Instance().Generation();
    bool settled = previousList == drawList;
    if (framePainted && paintedSettled && settled && background == paintedBackground &&
        generation == paintedGeneration && drawList == paintedList)
        return;
    // Painting decides on scaled copies from the frame before; a frame
    // before that was not painted is gone through first, so an unwatched
    // run's picture is the one a painted run shows.
    if (!previousPainted) painter->Track(previousList);
    video.BeginFrame(background);
    painter->Paint(drawList, background);
    framePaintedNow = true;
    paintedSettled = settled;
    paintedList = drawList;
    paintedBackground = background;
    paintedGeneration = SpriteProvider::Instance().Generation();
    framePainted = true;
    ++paintedFrames;
}

void SdlBackend::Present() {
    if (options.nullRenderer) return;
    if (bandSprite.empty() || !painter) {
        video.Present();
    } else {
        video.Present([this](const FrameFit& fit, int w, int h) {
            painter->DrawBands(bandSprite, fit.x, fit.y, fit.width, fit.height, w, h);
        });
    }
    if (painter) painter->EndFrame();
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    PaintPending();
    return video.SaveScreenshot(path);
}

std::optional<Vector2> SdlBackend::ScreenPointOf(const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    if (auto* rt = object.rectTransform()) {
        Canvas* canvas = Canvas::Of(&object);
        if (!canvas) return std::nullopt;
        return canvas->CanvasToScreen(rt->WorldRect().center());
    }
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(object.transform()->position());
}

void SdlBackend::WaitForNextFrame(double secondsLeft) {
    if (options.headless || secondsLeft <= 0) return;
    SDL_Delay(Uint32(secondsLeft * 1000));
}

}  // namespace engine
