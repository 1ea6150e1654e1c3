/*
 * Holds its window's back-key switch off while enabled and polls the key itself, raising
 * OnEscapePressed when that window is on top, idle and input is not blocked.
 */
#include "ui/WindowControllerEscapeInterceptor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "ui/WindowManager.h"

void WindowControllerEscapeInterceptor::OnEnable() {
    windowController = engine::Handle<WindowController>(gameObject()->GetComponent<WindowController>());
    if (WindowController* c = windowController.Get()) {
        savedState = c->closableByPressingBack;
        c->closableByPressingBack = false;
    }
}

// Puts back the value found on enabling, overwriting any change made to the switch in between.
void WindowControllerEscapeInterceptor::OnDisable() {
    if (WindowController* c = windowController.Get()) c->closableByPressingBack = savedState;
}

void WindowControllerEscapeInterceptor::Update() {
    WindowController* c = windowController.Get();
    if (!c) return;
    WindowManager* manager = c->manager.Get() ? c->manager.Get() : WindowManager::Instance();
    if (!manager || manager->services.InputBlocked() || !engine::Input::GetKeyDown("escape")) return;
    if (c->isTweening() || manager->currentActiveWindow() != gameObject()) return;
    OnEscapePressed.Raise();
}
