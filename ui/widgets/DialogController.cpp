/*
 * Plays a dialog's opening and closing as tweens on named children of its window. Show resets
 * those children to their start poses, activates the window and starts the tweens; Close tweens
 * towards the folded pose and ends in Hide, which deactivates the object, shows the previous
 * dialog and reports the close. Both call StopPop before starting tweens, so two pops never run on
 * the same children. Without a window they skip the tweens and finish at once.
 */
#include "ui/widgets/DialogController.h"

#include "engine/core/Input.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Quillmoth::UI {

namespace {

// StopPop walks this list, so a child that Show or Close tweens must be named here, or its tween
// outlives the stop.
constexpr const char* kAnimated[] = {"Background", "Title", "lowerSlate", "Close Button", "ActionButtons"};

// Looks at direct children only and takes the first match. A null parent or an unknown name gives
// null, so callers test the result.
engine::Transform* Child(engine::GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children())
        if (child->name == name) return child->transform();
    return nullptr;
}

// A UI child keeps its local position in step with its anchored one, so
// that is the one to move.
float LocalY(engine::Transform* t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) return rect->anchoredPosition.y;
    return t->localPosition.y;
}
void SetLocalY(engine::Transform* t, float y) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->anchoredPosition.y = y;
    else t->localPosition.y = y;
}

// The transform's handle is the tween's target, which is how StopPop finds it again. The returned
// reference lets callers chain an ease, delay or completion.
engine::Tween& MoveY(engine::Transform* t, float y, float seconds) {
    return engine::Tweens::To<float>([t] { return LocalY(t); }, [t](float v) { SetLocalY(t, v); }, y, seconds)
        .SetTarget(engine::ObjectHandle(t))
        .SetUpdate(true);
}

engine::Tween& ScaleY(engine::Transform* t, float y, float seconds) {
    return engine::Tweens::To<float>([t] { return t->localScale.y; }, [t](float v) { t->localScale.y = v; }, y,
                                     seconds)
        .SetTarget(engine::ObjectHandle(t))
        .SetUpdate(true);
}

void Run(const std::function<void()>& action) {
    if (action) engine::Invoke("[DialogController] action", action);
}

}  // namespace

void DialogController::Awake() {
    // A window assigned beforehand is kept; the search by name runs only when there is none.
    if (!window) window = gameObject()->Find("window");
    if (!window) engine::Log::Error("DialogController : No Window to be found, there wont be any animation");
}

void DialogController::StopPop() {
    // Both parents are searched because Show tweens the buttons under the window while Close
    // tweens those under this object. A null window is skipped inside Child.
    for (engine::GameObject* parent : {window.Get(), gameObject()})
        for (const char* name : kAnimated)
            if (engine::Transform* t = Child(parent, name)) engine::Tweens::KillTarget(engine::ObjectHandle(t));
}

void DialogController::Show(Action action) {
    openEvent.Raise();
    gameObject()->SetActive(true);
    engine::GameObject* w = window.Get();
    if (!w) {
        Run(action);
        return;
    }
    // Must come before the start poses are set: a close still running would overwrite them, and
    // its completion would hide the dialog just reopened.
    StopPop();
    engine::Transform* background = Child(w, "Background");
    engine::Transform* title = Child(w, "Title");
    engine::Transform* lowerSlate = Child(w, "lowerSlate");
    engine::Transform* buttons[] = {Child(w, "Close Button"), Child(w, "ActionButtons")};
    // With a height of 400 the title travels from 30 to 200 and the lower strip from -10 to -200.
    // Without a rect transform both targets are 0.
    const float h = w->rectTransform() ? w->rectTransform()->rect().height : 0;

    // Start poses are set before the window is activated, so it never shows at full size first.
    for (engine::Transform* t : buttons)
        if (t) t->localScale = {1, 0, 1};
    if (background) background->localScale = {1, 0, 1};
    if (title) SetLocalY(title, 30);
    if (lowerSlate) SetLocalY(lowerSlate, -10);
    w->SetActive(true);

    if (background) {
        engine::Tweens::To<engine::Vector3>([background] { return background->localScale; },
                                            [background](engine::Vector3 s) { background->localScale = s; },
                                            engine::Vector3::One(), kShowSeconds)
            .SetTarget(engine::ObjectHandle(background))
            .SetUpdate(true)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([action] { Run(action); });
    } else {
        // Nothing to grow: the dialog counts as open at once.
        Run(action);
    }
    if (title) MoveY(title, h * 0.5f, kShowSeconds);
    if (lowerSlate) MoveY(lowerSlate, h * -0.5f, kShowSeconds);
    // The buttons wait 0.15 s and grow for 0.2 s, ending at 0.35 s, so the caller's action, run
    // when the background finishes at 0.2 s, comes before they are full size.
    for (engine::Transform* t : buttons)
        if (t) ScaleY(t, 1, kShowSeconds).SetDelay(kButtonsDelay);
}

void DialogController::Close(Action action) {
    engine::GameObject* w = window.Get();
    if (!w) {
        Hide(std::move(action));
        return;
    }
    StopPop();
    engine::Transform* background = Child(w, "Background");
    if (background) {
        // The background's completion drives Hide. The other tweens last 0.2 s or 0.1 s, no longer
        // than this one.
        ScaleY(background, 0, kCloseSeconds).SetEase(engine::Ease::InQuad).OnComplete([this, action] {
            Hide(action);
        });
    }
    if (engine::Transform* title = Child(w, "Title")) MoveY(title, 20, kCloseSeconds).SetEase(engine::Ease::InQuad);
    if (engine::Transform* lower = Child(w, "lowerSlate")) MoveY(lower, -10.5f, kCloseSeconds).SetEase(engine::Ease::InQuad);
    for (const char* name : {"Close Button", "ActionButtons"})
        if (engine::Transform* t = Child(gameObject(), name)) ScaleY(t, 0, kButtonsCloseSeconds);
    if (!background) Hide(std::move(action));
}

void DialogController::Hide(Action action) {
    gameObject()->SetActive(false);
    // The previous dialog is shown before closedEvent and the action, so listeners already find it
    // active.
    if (DialogController* previous = prevDialogController.Get()) previous->Show();
    closedEvent.Raise();
    Run(action);
}

void DialogController::Update() {
    if (closableByPressingBack && engine::Input::GetBackKeyDown()) Close();
}

}  // namespace Quillmoth::UI
