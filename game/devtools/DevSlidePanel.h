#pragma once
// A panel of the developer tools that slides between a shown and a hidden
// place on unscaled time, so it moves while the game is paused. It is active
// only while shown or moving.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#ifdef DWELLORY_DEVELOPMENT

class DevSlidePanel : public engine::ComponentOf<DevSlidePanel> {
public:
    static constexpr const char* kTypeName = "DevSlidePanel";

    engine::Vector2 inPosition;
    engine::Vector2 outPosition;
    float duration = 0.25f;

    bool IsIn() const { return in; }
    bool IsMoving() const { return moving; }
    void SlideIn();
    void SlideOut();
    // Places the panel at once (template set-up).
    void SetInstant(bool shown);

    DevSlidePanel() = default;
    DevSlidePanel(const DevSlidePanel&) = delete;

private:
    void Slide(bool shown);
    bool in = false;
    bool moving = false;
};

#endif
