#pragma once
// A button. A click raises onClick and then calls the nearest
// IButtonClickReceiver above the button (a window) with the button's object
// name, so a window handles all its buttons in one place by name.
#include <string>

#include "engine/core/Events.h"
#include "engine/ui/Selectable.h"

namespace engine {

class IButtonClickReceiver {
public:
    virtual ~IButtonClickReceiver() = default;
    virtual void OnButtonClick(const std::string& buttonName) = 0;
};

class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Button";
    EventChannel<> onClick{"Button"};
    // Played on every click when set (the game's "button_click").
    std::string clickSound;
    static inline std::string defaultClickSound;

    void OnPointerClick(PointerEventData&) override;
    // A click as if tapped (automation, keyboard). False when not interactable.
    bool Press();

    Button() = default;
    Button(const Button& other) : ComponentOf<Button, Selectable>(other), clickSound(other.clickSound) {}
};

}  // namespace engine
