/*
 * Animates one window's opening and closing and leaves the stack to a WindowManager. ShowWindow
 * and CloseWindow only forward to the manager, which calls back into AnimateShowWindow or
 * AnimateCloseWindow. Each of those first stops the running tweens, then starts new ones through
 * Track, so StopAnimations can reach them later. One main tween carries the completion code while
 * the slate and buttons move beside it.
 */
#include "ui/WindowController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "ui/WindowManager.h"

namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kButtonsDelay = 0.15f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kButtonsCloseSeconds = 0.1f;
// Closing ends at 20, not back at the opening's start of 30.
constexpr float kSlateStartY = 30;
constexpr float kSlateClosedY = 20;

// The tween holds a handle, not the raw pointer, because the window can be destroyed while it
// runs.
engine::Tween& TweenYScale(engine::Transform* t, float to, float seconds) {
    engine::Handle<engine::Transform> h(t);
    return engine::Tweens::To<float>(
        [h] { return h ? h->localScale.y : 0.0f; },
        [h](float y) {
            if (h) h->localScale.y = y;
        },
        to, seconds);
}

}  // namespace

// Falls back to the newest manager while this window has not been shown or its own manager is
// gone.
WindowManager* WindowController::Manager() const {
    if (WindowManager* m = manager.Get()) return m;
    return WindowManager::Instance();
}

void WindowController::RaiseDialogueEvent(const std::string& name) const {
    if (WindowManager* m = Manager()) m->services.RaiseDialogueEvent(name);
}

void WindowController::ShowWindow(engine::Vector2 position, bool useAnim, Action activatedAction) {
    if (WindowManager* m = Manager()) m->ShowWindow(this, position, useAnim, std::move(activatedAction));
}

void WindowController::CloseWindow(bool useAnim, bool destroyOnClose, Action closedAction) {
    if (WindowManager* m = Manager()) m->CloseWindow(this, useAnim, destroyOnClose, std::move(closedAction));
}

void WindowController::CloseWindow() {
    if (WindowManager* m = Manager()) m->services.PlaySound("button_click");
    CloseWindow(true, true, {});
}

// Takes the first direct child of each name; a second child with the same name is not scaled.
std::vector<engine::Transform*> WindowController::ScaledChildren() const {
    std::vector<engine::Transform*> out;
    for (const char* name : {"Close Button", "ActionButtons"})
        for (auto& child : gameObject()->Children())
            if (child->name == name) {
                out.push_back(child->transform());
                break;
            }
    return out;
}

float WindowController::RectHeight() const {
    auto* rect = gameObject()->rectTransform();
    return rect ? rect->rect().height : 0.0f;
}

float WindowController::SlateY() const {
    return upperSlate ? upperSlate->anchoredPosition.y : 0.0f;
}

void WindowController::SetSlateY(float y) {
    if (!upperSlate) return;
    upperSlate->anchoredPosition.y = y;
    upperSlate->UpdateLocalPosition();
}

void WindowController::Track(engine::Tween& tween) {
    tween.SetUpdate(true).SetTarget(engine::ObjectHandle(gameObject()));
    tweens.emplace_back(&tween);
}

// Clears _isTweening here instead of relying on a completion callback. The closing flag stays set,
// so whoever cuts a close short must also call EndClosing.
void WindowController::StopAnimations() {
    for (auto& t : tweens)
        if (engine::Tween* tween = t.Get(); tween && tween->IsActive()) tween->Kill();
    tweens.clear();
    _isTweening = false;
}

void WindowController::initiateOpenState() {
    (void)RectHeight();
    for (auto* t : ScaledChildren()) t->localScale = {1, 0, 1};
    if (background) background->localScale = {1, 0, 1};
    SetSlateY(kSlateStartY);
}

void WindowController::AnimateShowWindow(engine::Vector2 windowPosition, Action onComplete) {
    StopAnimations();
    // A zero position means "stay where the template put it".
    if (windowPosition.x != 0 || windowPosition.y != 0)
        transform()->SetPosition({windowPosition.x, windowPosition.y, 0});
    // Height of the root's rect, not of the panel. A window 600 high slides its slate from 30 to
    // 300.
    const float height = RectHeight();
    initiateOpenState();
    gameObject()->SetActive(true);
    _isTweening = true;

    // The flag drops before the callback, so listeners already see a window that is no longer
    // animating.
    auto finished = [this, onComplete = std::move(onComplete)] {
        _isTweening = false;
        if (onComplete) onComplete();
        RaiseDialogueEvent("window_opened");
    };
    if (background) {
        engine::Handle<engine::Transform> bg = background;
        engine::Tween& grow = engine::Tweens::To<engine::Vector3>(
            [bg] { return bg ? bg->localScale : engine::Vector3::One(); },
            [bg](engine::Vector3 s) {
                if (bg) bg->localScale = s;
            },
            engine::Vector3::One(), kOpenSeconds);
        grow.SetEase(engine::Ease::OutQuad).OnComplete(std::move(finished));
        Track(grow);
    } else {
        // Without a panel a plain delay of the same length still delivers the completion.
        Track(engine::Tweens::DelayedCall(kOpenSeconds, std::move(finished)));
    }
    if (upperSlate)
        Track(engine::Tweens::To<float>([this] { return SlateY(); }, [this](float y) { SetSlateY(y); }, height * 0.5f,
                                        kOpenSeconds));
    // The buttons start at 0.15 s and end at 0.35 s, after the main tween has finished at 0.2 s
    // and isTweening() is already false.
    for (auto* t : ScaledChildren()) Track(TweenYScale(t, 1, kOpenSeconds).SetDelay(kButtonsDelay));
}

void WindowController::AnimateCloseWindow(Action onComplete, Action onDeactivate) {
    StopAnimations();
    _isTweening = true;

    // The order matters: onComplete runs while the window is still active, so the manager can pass
    // control on and send its messages; only then is the window hidden, and onDeactivate, which
    // may destroy it, comes after that.
    auto finished = [this, onComplete = std::move(onComplete), onDeactivate = std::move(onDeactivate)] {
        _isTweening = false;
        closeTween.Reset();
        if (onComplete) onComplete();
        gameObject()->SetActive(false);
        if (onDeactivate) onDeactivate();
        RaiseDialogueEvent("window_closed");
    };
    engine::Tween* main = nullptr;
    if (background) {
        main = &TweenYScale(background.Get(), 0, kCloseSeconds).SetEase(engine::Ease::InQuad);
    } else {
        main = &engine::Tweens::DelayedCall(kCloseSeconds, [] {});
    }
    main->OnComplete(std::move(finished));
    Track(*main);
    // Must be the tween that carries the completion, since CloseWasCutShort judges the close by
    // it.
    closeTween = engine::Handle<engine::Tween>(main);
    if (upperSlate)
        Track(engine::Tweens::To<float>([this] { return SlateY(); }, [this](float y) { SetSlateY(y); }, kSlateClosedY,
                                        kCloseSeconds)
                  .SetEase(engine::Ease::InQuad));
    for (auto* t : ScaledChildren()) Track(TweenYScale(t, 0, kButtonsCloseSeconds));
}

// Until AnimateCloseWindow has set closeTween, CloseWasCutShort answers true, so the animation
// must start right after this.
void WindowController::BeginClosing() { _isClosing = true; }

void WindowController::EndClosing() {
    _isClosing = false;
    closeTween.Reset();
}

bool WindowController::CloseWasCutShort() const {
    if (!_isClosing) return false;
    engine::Tween* t = closeTween.Get();
    return !t || !t->IsActive();
}
