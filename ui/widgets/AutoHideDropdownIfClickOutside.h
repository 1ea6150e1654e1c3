#pragma once
// Closes a drop-down when the player presses outside it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Dropdown.h"

class AutoHideDropdownIfClickOutside : public engine::ComponentOf<AutoHideDropdownIfClickOutside> {
public:
    static constexpr const char* kTypeName = "AutoHideDropdownIfClickOutside";
    engine::Handle<engine::Dropdown> dropdown;

    void Update() override;
    // One frame's check with the pointer held at `screen`; false when nothing was hidden.
    bool HideIfOutside(engine::Vector2 screen);

    // Whether the primary pointer is held this frame, and where (screen pixels).
    static bool PrimaryPointerHeld(engine::Vector2& screen);
};
