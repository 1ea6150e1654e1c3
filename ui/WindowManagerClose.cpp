// Closing windows: one at a time with or without the animation, or all at
// once before a scene change.
#include "engine/core/Log.h"
#include "ui/WindowManager.h"
#include "ui/WindowVisuals.h"

// With no window on top this passes null, so CloseWindow logs a warning and the action is not run.
void WindowManager::CloseActiveWindow(bool useAnim, Action deactivatedAction) {
    CloseWindow(activeController.Get(), useAnim, true, std::move(deactivatedAction));
}

void WindowManager::CloseWindow(WindowController* controller, bool useAnim, bool destroyOnClose,
                                Action deactivateAction) {
    if (!controller) {
        engine::Log::Warning("[WindowManager] CloseWindow() : no window to close");
        return;
    }
    // A second close (a double tap on a closing window) must not run the
    // closing code, and with it the caller's action, twice.
    if (controller->isClosing()) return;
    // A window outside the stack gets the warning but is closed all the same.
    if (!Holds(controller))
        engine::Log::Warning(
            "[WindowManager] WindowManager.RemoveFromManager(controller) : Manager does not have this controler of " +
            controller->gameObject()->name + " by pass any WindowManager closing codes");
    // It leaves the list now but stays activeController until CloseCompletion, so the window below
    // is not brought back before the animation ends.
    Remove(controller);
    engine::GameObject* window = controller->gameObject();
    // CloseCompletion turns taps on again, which matters for a window that is kept and shown
    // later.
    WindowVisuals::SetTakesTaps(window, false);

    if (useAnim) {
        controller->BeginClosing();
        closing.push_back({engine::Handle<WindowController>(controller), destroyOnClose});
        engine::Handle<WindowController> h(controller);
        // The first callback does the bookkeeping while the window is still active; the second
        // runs after it is hidden, so the caller's action comes before the destruction.
        controller->AnimateCloseWindow([this, h] { if (h) FinishAnimatedClose(h.Get()); },
                                       [h, destroyOnClose, action = std::move(deactivateAction)] {
                                           if (action) action();
                                           if (h && destroyOnClose) engine::GameObject::Destroy(h->gameObject());
                                       });
        return;
    }
    // Same order as the animated close: bookkeeping, hide, action, destroy.
    controller->StopAnimations();
    CloseCompletion(controller);
    window->SetActive(false);
    if (deactivateAction) deactivateAction();
    Dispose(window, destroyOnClose);
}

void WindowManager::FinishAnimatedClose(WindowController* controller) {
    controller->EndClosing();
    // The entry goes before CloseCompletion, so code run by its messages no longer finds this
    // close pending.
    std::erase_if(closing, [&](const Closing& c) { return !c.controller || c.controller.Get() == controller; });
    CloseCompletion(controller);
}

// Only closing the top hands control on: with [A, B], closing B has already left [A], and A is
// shown again. Closing a window further down leaves the top alone.
void WindowManager::CloseCompletion(WindowController* controller) {
    if (activeController.Get() == controller) {
        Remove(nullptr);  // drop windows destroyed behind our back
        if (controllersList.empty()) {
            activeController.Reset();
            if (blackBG) blackBG->SetActive(false);
        } else {
            // activeController is still the closing window here, so ShowWindow sends it
            // "OnWindowDeactivated" before it gets "OnWindowClosed" below.
            ShowWindow(controllersList.back().Get(), {}, false);
        }
    }
    controller->gameObject()->SendMessage("OnWindowClosed", {}, false);
    WindowVisuals::SetTakesTaps(controller->gameObject(), true);
}

void WindowManager::Dispose(engine::GameObject* window, bool destroy) {
    if (destroy) engine::GameObject::Destroy(window);
}

void WindowManager::FinishCutShortCloses() {
    // Newest first, as the animations would have ended.
    for (auto it = closing.rbegin(); it != closing.rend();) {
        WindowController* c = it->controller.Get();
        // A close whose animation still runs is left to end by itself.
        if (c && !c->CloseWasCutShort()) {
            ++it;
            continue;
        }
        bool destroy = it->destroyOnClose;
        // Turns the reverse iterator into the forward one for the same element. Erasing
        // invalidates it, so the walk restarts from the newest entry.
        closing.erase(std::next(it).base());
        it = closing.rbegin();
        if (!c) continue;
        c->StopAnimations();
        c->EndClosing();
        CloseCompletion(c);
        c->gameObject()->SetActive(false);
        Dispose(c->gameObject(), destroy);
    }
}

void WindowManager::CloseAllWindow() {
    FinishCutShortCloses();
    for (int i = static_cast<int>(controllersList.size()) - 1; i >= 0; --i) {
        // One close can remove several entries: in [A, dead, C], closing C also drops the dead
        // handle, so index 1 no longer exists.
        if (i >= static_cast<int>(controllersList.size())) continue;
        if (WindowController* c = controllersList[i].Get())
            CloseWindow(c, false, true, {});
        else
            controllersList.erase(controllersList.begin() + i);
    }
    // The top was destroyed by someone else: nothing may keep the backdrop up.
    if (controllersList.empty() && closing.empty()) {
        // Skipped while a close animation is running, as its own completion still needs
        // activeController to take the backdrop down.
        activeController.Reset();
        if (blackBG) blackBG->SetActive(false);
    }
}
