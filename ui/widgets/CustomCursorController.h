#pragma once
// Changes the mouse cursor while the pointer is over its object.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class CustomCursorController : public engine::ComponentOf<CustomCursorController>,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "CustomCursorController";
    // Sprite names of the two cursors.
    std::string hoverTexture;
    std::string normalTexture;

    // The platform's cursor call (texture, hot spot (0, 0), automatic mode);
    // the desktop build has none yet, so nothing changes until one is set.
    static inline std::function<void(const std::string& texture)> setCursor;

    void OnPointerEnter(engine::PointerEventData&) override { Apply(hoverTexture); }
    void OnPointerExit(engine::PointerEventData&) override { Apply(normalTexture); }

private:
    static void Apply(const std::string& texture) {
        if (setCursor) setCursor(texture);
    }
};
