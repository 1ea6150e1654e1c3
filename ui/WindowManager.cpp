// Opening windows and keeping the stack; closing is in WindowManagerClose.cpp.
#include "ui/WindowManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "ui/WindowVisuals.h"
#include "ui/dialogs/InfoDialogs.h"

// "AllScene/WInfo" gives "WInfo"; a name without a slash comes back whole.
std::string WindowNameFromPath(std::string_view windowName) {
    auto slash = windowName.rfind('/');
    return std::string(slash == std::string_view::npos ? windowName : windowName.substr(slash + 1));
}

WInfo* WindowManager::ShowInfo(const std::string& message, const std::string& title, const std::string& posButtonText,
                               Action positiveAction, bool negButtonActive, Action negativeAction, bool isLoading,
                               bool closeable, bool useAnim) {
    return ::ShowInfo(*this, message, title, posButtonText, std::move(positiveAction), negButtonActive,
                      std::move(negativeAction), isLoading, closeable, useAnim);
}

WInfo* WindowManager::CreateAndShowMessageDialog(const std::string& message, bool closeable, bool isLoading) {
    return ::CreateAndShowMessageDialog(*this, message, closeable, isLoading);
}

void WindowManager::Awake() { instance = engine::Handle<WindowManager>(this); }

// Clears the shared handle only if it still points here, so destroying an older manager does not
// unset a newer one.
void WindowManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void WindowManager::Init(engine::GameObject* canvas) {
    // The backdrop doubles as the "already built" mark, so a second call changes nothing, not even
    // the canvas.
    if (blackBG) return;
    overlayCanvas = engine::Handle<engine::GameObject>(canvas ? canvas : gameObject());
    blackBG = engine::Handle<engine::GameObject>(WindowVisuals::BuildBackdrop(overlayCanvas.Get()));
    engine::GameObject* pre = nullptr;
    if (engine::Resources::HasTemplate("AllScene/PreLevelCompleteAnim")) {
        pre = engine::Resources::Instantiate("AllScene/PreLevelCompleteAnim", overlayCanvas.Get());
        pre->SetParent(overlayCanvas.Get(), false);
    } else {
        // An empty object stands in when there is no template.
        pre = engine::GameObject::Create("PreLevelCompleteAnim", overlayCanvas.Get(), true);
    }
    pre->SetActive(false);
    preAnimateWindowObject = engine::Handle<engine::GameObject>(pre);
}

// Before Init the canvas handle is empty, which makes Init fall back to the manager's own object.
void WindowManager::EnsureBuilt() {
    if (!blackBG) Init(overlayCanvas.Get());
}

bool WindowManager::Holds(const WindowController* controller) const {
    return std::any_of(controllersList.begin(), controllersList.end(),
                       [&](const auto& h) { return h.Get() == controller; });
}

// Also drops handles whose window is gone, so Remove(nullptr) does just that cleanup.
void WindowManager::Remove(const WindowController* controller) {
    std::erase_if(controllersList, [&](const auto& h) { return !h || h.Get() == controller; });
}

engine::GameObject* WindowManager::ShowWindow(std::string_view windowName, std::any data, bool, Action, Action) {
    EnsureBuilt();
    blackBG->transform()->SetPosition({0, 0, 0});
    const std::string path = "Windows/" + std::string(windowName);
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("[WindowManager] ShowWindow() : no window template at " + path);
        return nullptr;
    }
    engine::GameObject* window = nullptr;
    engine::Invoke("[WindowManager] ShowWindow " + path, [&] { window = engine::Resources::Instantiate(path); });
    if (!window) return nullptr;
    // IsWindowCurrentlyActive and the level-complete check below compare this bare name, so it
    // must be set before them.
    window->name = WindowNameFromPath(windowName);
    window->SetActive(true);
    // The data goes in before the controller is shown, so the window is filled when
    // OnWindowActivated arrives and the animation starts.
    if (data.has_value()) window->SendMessage("InitWithData", data, true);
    if (window->name == "WLevelComplete") {
        services.PlayConfetti();
        services.PlaySound("level_complete");
    }
    if (auto* controller = window->GetComponent<WindowController>())
        ShowWindow(controller, {0, 0}, true);
    else
        engine::Log::Error("[WindowManager] WindowManager.ShowWindow() : no window controller found");
    return window;
}

// Puts the window on top of the stack and tells the former top that it lost its place.
// CloseCompletion also comes through here, without animation, to bring back the window below a
// closed one.
void WindowManager::ShowWindow(WindowController* controller, engine::Vector2 position, bool useAnim, Action) {
    if (!controller) return;
    EnsureBuilt();
    engine::GameObject* window = controller->gameObject();
    controller->manager = engine::Handle<WindowManager>(this);
    window->SetParent(overlayCanvas.Get(), false);
    // Already on top: no messages, no sound and no second animation.
    if (activeController.Get() == controller) return;

    // Removing before appending moves a stacked window to the top without a duplicate: showing A
    // in [A, B, C] gives [B, C, A].
    Remove(controller);
    controllersList.emplace_back(controller);
    if (WindowController* previous = activeController.Get())
        previous->gameObject()->SendMessage("OnWindowDeactivated", {}, false);

    activeController = engine::Handle<WindowController>(controller);
    blackBG->SetActive(true);
    // Later siblings draw over earlier ones. Moving the backdrop, then the pre-animation object,
    // then the window to the end leaves the backdrop above the older windows and below the new
    // one.
    blackBG->transform()->SetAsLastSibling();
    if (preAnimateWindowObject) preAnimateWindowObject->transform()->SetAsLastSibling();
    window->transform()->SetAsLastSibling();

    window->SetActive(true);
    window->SendMessage("OnWindowActivated", {}, false);
    if (useAnim) {
        services.PlaySound("window_appears");
        if (preAnimateWindowObject) preAnimateWindowObject->SetActive(false);
        // The window may be destroyed before the animation ends; the callback then does nothing.
        engine::Handle<engine::GameObject> shown(window);
        controller->AnimateShowWindow(position, [this, shown] {
            if (!shown) return;
            shown->SendMessage("OnWindowOpened", {}, false);
            OnWindowOpened.Raise(shown.Get());
            services.RefreshDialogHierarchy();
        });
    } else {
        // Without animation the event is raised at once, and the window gets "OnWindowReactivated"
        // in place of "OnWindowOpened".
        OnWindowOpened.Raise(window);
        window->SendMessage("OnWindowReactivated", {}, false);
    }
}

engine::GameObject* WindowManager::currentActiveWindow() const {
    WindowController* c = activeController.Get();
    return c ? c->gameObject() : nullptr;
}

// A window on top still counts as active during its close animation, because activeController
// changes only in CloseCompletion.
bool WindowManager::IsWindowCurrentlyActive(std::string_view windowName) const {
    engine::GameObject* window = currentActiveWindow();
    return window && window->name == windowName;
}

// The back key concerns only the top window. If that one is animating or not closable this way,
// the key press does not pass to the window below.
void WindowManager::Update() {
    if (services.InputBlocked() || !engine::Input::GetKeyDown("escape")) return;
    WindowController* top = activeController.Get();
    if (!top || top->isTweening() || !top->closableByPressingBack) return;
    CloseWindow(top, true, true, {});
}
