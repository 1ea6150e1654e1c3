#pragma once
// Slides its panel in on one press and out on the next.
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "ui/panels/PanelController.h"

class ClickToToggleInOut : public engine::ComponentOf<ClickToToggleInOut> {
public:
    static constexpr const char* kTypeName = "ClickToToggleInOut";

    engine::Handle<PanelController> pc;
    bool isOutside = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The press gesture's pressed event.
    void OnPressed();

    ClickToToggleInOut() = default;
    ClickToToggleInOut(const ClickToToggleInOut& o) : ComponentOf<ClickToToggleInOut>(o), isOutside(o.isOutside) {}

private:
    engine::EventChannel<engine::Vector2>::Token pressToken = 0;
};
