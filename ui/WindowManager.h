#pragma once
// The stack of modal windows. Windows are templates under "Windows/" opened
// by path with one data record; the manager stacks them over the backdrop and
// tells each window what happens to it by message ("InitWithData",
// "OnWindowActivated", "OnWindowOpened", "OnWindowDeactivated",
// "OnWindowReactivated", "OnWindowClosed"). It lives on the persistent
// central object for the whole run.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/WindowController.h"
#include "ui/WindowServices.h"

class WInfo;

class WindowManager : public engine::ComponentOf<WindowManager> {
public:
    static constexpr const char* kTypeName = "WindowManager";
    using Action = std::function<void()>;
    using OnWindowOpenedHandler = std::function<void(engine::GameObject* sender)>;

    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The manager most recently created, for windows shown before they know
    // theirs. Core.windowManager is the same object.
    static WindowManager* Instance() { return instance.Get(); }

    // Builds the backdrop and the pre-animation object under the overlay
    // canvas. Called once by Core right after it made the canvases; a manager
    // used without it builds them under its own object.
    void Init(engine::GameObject* overlayCanvas);

    WindowServices services;

    engine::Handle<engine::GameObject> overlayCanvas;
    engine::Handle<engine::GameObject> blackBG;
    engine::Handle<engine::GameObject> preAnimateWindowObject;
    // The stack, bottom first.
    std::vector<engine::Handle<WindowController>> controllersList;
    // The window on top; a closing window stays here until its animation ends.
    engine::Handle<WindowController> activeController;
    // Raised when a window has finished opening or is shown again.
    engine::EventChannel<engine::GameObject*> OnWindowOpened{"WindowManager"};

    // Opens the template "Windows/" + windowName, always animated; the extra
    // arguments are accepted for the callers' sake and have no effect.
    engine::GameObject* ShowWindow(std::string_view windowName, std::any data = {}, bool useAnim = true,
                                   Action activatedAction = {}, Action showedAction = {});
    // Shows a window the caller instantiated, or shows one of the stack again.
    void ShowWindow(WindowController* controller, engine::Vector2 position = {}, bool useAnim = true,
                    Action onComplete = {});
    // The information window (ui/dialogs/InfoDialogs.h has the details).
    WInfo* ShowInfo(const std::string& message, const std::string& title = "", const std::string& posButtonText = "",
                    Action positiveAction = {}, bool negButtonActive = true, Action negativeAction = {},
                    bool isLoading = false, bool closeable = true, bool useAnim = true);
    WInfo* CreateAndShowMessageDialog(const std::string& message, bool closeable = true, bool isLoading = false);
    void CloseWindow(WindowController* controller, bool useAnim = true, bool destroyOnClose = true,
                     Action deactivateAction = {});
    void CloseActiveWindow(bool useAnim = true, Action deactivatedAction = {});
    // Closes every window at once (before a scene change). Also finishes a
    // window whose close animation was stopped short, so nothing is left on
    // screen or catching taps.
    void CloseAllWindow();

    engine::GameObject* currentActiveWindow() const;
    bool IsWindowCurrentlyActive(std::string_view windowName) const;
    template <class T>
    T* GetWindowController() const {
        engine::GameObject* root = overlayCanvas.Get();
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Closing {
        engine::Handle<WindowController> controller;
        bool destroyOnClose = true;
    };

    void EnsureBuilt();
    bool Holds(const WindowController* controller) const;
    void Remove(const WindowController* controller);
    void CloseCompletion(WindowController* controller);
    void FinishAnimatedClose(WindowController* controller);
    void FinishCutShortCloses();
    static void Dispose(engine::GameObject* window, bool destroy);

    std::vector<Closing> closing;
    static inline engine::Handle<WindowManager> instance;
};

// The window's object name for a path: the part behind the last "/".
std::string WindowNameFromPath(std::string_view windowName);
