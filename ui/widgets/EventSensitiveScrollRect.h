#pragma once
// Keeps the selected element of a vertical scroll view in sight when the
// selection moves by keys or a controller. The engine has no keyboard
// selection of its own yet, so whoever moves the selection calls
// OnUpdateSelected each frame with the selected element.
#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"

class EventSensitiveScrollRect : public engine::ComponentOf<EventSensitiveScrollRect> {
public:
    static constexpr const char* kTypeName = "EventSensitiveScrollRect";
    static inline float SCROLL_MARGIN = 0.3f;

    engine::Handle<engine::ScrollRect> sr;

    void Awake() override;
    void OnUpdateSelected(engine::GameObject* selected);
};
