#pragma once
// The component on the root of every window template: the open and close
// animations (on unscaled time, so windows move while the game is paused) and
// the back-key switch. The stack itself is the WindowManager's.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class WindowManager;

class WindowController : public engine::ComponentOf<WindowController> {
public:
    static constexpr const char* kTypeName = "WindowController";
    using Action = std::function<void()>;

    // The window's panel, scaled vertically from 0 to 1 when opening.
    engine::Handle<engine::Transform> background;
    // The header strip that slides into place.
    engine::Handle<engine::RectTransform> upperSlate;
    bool closableByPressingBack = true;

    bool isTweening() const { return _isTweening; }
    // Closing was asked for and has not finished; such a window ignores
    // another close and takes no taps.
    bool isClosing() const { return _isClosing; }

    void ShowWindow(engine::Vector2 position = {}, bool useAnim = true, Action activatedAction = {});
    void CloseWindow(bool useAnim, bool destroyOnClose = true, Action closedAction = {});
    // The close action of window templates and button handlers.
    void CloseWindow();

    // Called by the manager.
    void AnimateShowWindow(engine::Vector2 windowPosition = {}, Action onComplete = {});
    void AnimateCloseWindow(Action onComplete = {}, Action onDeactivate = {});
    void initiateOpenState();

    // The manager's bookkeeping of a close.
    void BeginClosing();
    void EndClosing();
    // An animated close whose animation no longer runs without having ended
    // (killed by a scene change).
    bool CloseWasCutShort() const;
    void StopAnimations();

    // The manager that shows this window (set when it is shown).
    engine::Handle<WindowManager> manager;

private:
    WindowManager* Manager() const;
    void RaiseDialogueEvent(const std::string& name) const;
    // Direct children that are scaled with the window.
    std::vector<engine::Transform*> ScaledChildren() const;
    float RectHeight() const;
    void SetSlateY(float y);
    float SlateY() const;
    void Track(engine::Tween& tween);

    bool _isTweening = false;
    bool _isClosing = false;
    engine::Handle<engine::Tween> closeTween;
    std::vector<engine::Handle<engine::Tween>> tweens;
};
