/*
 * Each frame, looks for a held primary pointer and hides the drop-down if that pointer lies
 * outside this object's own rectangle. PrimaryPointerHeld finds the press, and HideIfOutside
 * converts it to canvas space and decides.
 */
#include "ui/widgets/AutoHideDropdownIfClickOutside.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

// Writes `screen` only when it returns true. A pointer pressing an object is preferred to a raw
// event of this frame.
bool AutoHideDropdownIfClickOutside::PrimaryPointerHeld(engine::Vector2& screen) {
    for (int id : {-1, 0}) {
        const engine::PointerEventData* pointer = engine::EventSystem::Current().Pointer(id);
        if (pointer && pointer->pointerPress.Get() != nullptr) {
            screen = pointer->position;
            return true;
        }
    }
    // A press that no object took still counts as the button being held.
    for (const auto& e : engine::Input::pointerEvents)
        if (e.type == engine::PointerEvent::Type::Down && (e.pointerId == -1 || e.pointerId == 0)) {
            screen = e.position;
            return true;
        }
    return false;
}

void AutoHideDropdownIfClickOutside::Update() {
    engine::Vector2 screen;
    if (PrimaryPointerHeld(screen)) HideIfOutside(screen);
}

bool AutoHideDropdownIfClickOutside::HideIfOutside(engine::Vector2 screen) {
    if (!gameObject()->activeInHierarchy()) return false;
    engine::Dropdown* list = dropdown.Get();
    engine::RectTransform* rect = gameObject()->rectTransform();
    engine::Canvas* canvas = engine::Canvas::Of(gameObject());
    if (!list || !rect) return false;
    // The rectangle is compared in canvas space, so the pixels must be converted first; without a
    // canvas they are used as they are.
    const engine::Vector2 point = canvas ? canvas->ScreenToCanvas(screen) : screen;
    if (rect->WorldRect().Contains(point)) return false;
    list->Hide();
    return true;
}
