#pragma once
// Gives an on/off switch its look: a knob that sits at the left end when off
// and the right end when on, and an "on" and an "off" label.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Quillmoth::UI {

// The knob's left edge inside a switch of ownWidth.
float KnobLeft(float ownWidth, float knobWidth, bool isOn);

class ToggleController : public engine::ComponentOf<ToggleController> {
public:
    static constexpr const char* kTypeName = "ToggleController";

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::RectTransform> yellowButton;
    engine::Handle<engine::GameObject> offText, onText;

    void handleToggle(bool isOn);

    void Start() override;
    void OnDestroy() override;

    ToggleController() = default;
    ToggleController(const ToggleController& o) : ComponentOf<ToggleController>(o) {}

private:
    engine::EventChannel<bool>::Token token = 0;
};

}  // namespace Quillmoth::UI
