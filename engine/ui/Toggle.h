#pragma once
// An on/off switch; in a ToggleGroup at most one is on.
#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Toggle";
    Handle<Graphic> graphic;  // shown while on (the check mark)
    Handle<ToggleGroup> group;
    EventChannel<bool> onValueChanged{"Toggle"};

    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes (unless silently).
    void SetIsOn(bool value, bool notify = true);
    void OnPointerClick(PointerEventData&) override;
    void Start() override { UpdateGraphic(); }

    Toggle() = default;
    Toggle(const Toggle& o) : ComponentOf<Toggle, Selectable>(o), on(o.on) {}

private:
    void UpdateGraphic();
    bool on = false;
};

class ToggleGroup : public ComponentOf<ToggleGroup> {
public:
    static constexpr const char* kTypeName = "ToggleGroup";
    bool allowSwitchOff = false;
    // Turns the others off when `toggle` turns on.
    void NotifyOn(Toggle* toggle);
    std::vector<Toggle*> Members() const;
    Toggle* ActiveToggle() const;
};

}  // namespace engine
