/*
 * Switches a toggle and keeps its group to one active member. A click goes through SetIsOn, which
 * calls NotifyOn on the group, which calls SetIsOn(false) on the others.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == on) return;
    ToggleGroup* g = group.Get();
    // The group's active toggle refuses to go off, so clicking it again does nothing.
    if (!value && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
    on = value;
    UpdateGraphic();
    // The others go off, and raise their own events, before this toggle raises its own.
    if (on && g) g->NotifyOn(this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!on);
}

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (auto* t : GameObject::FindObjectsOfType<Toggle>(true))
        if (t->group.Get() == this) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : Members())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    for (auto* t : Members()) {
        if (t == toggle || !t->isOn()) continue;
        // Leaving the group for a moment lets the other switch off even when
        // switching off is not allowed.
        Handle<ToggleGroup> keep = t->group;
        t->group = nullptr;
        t->SetIsOn(false);
        t->group = keep;
    }
}

}  // namespace engine
