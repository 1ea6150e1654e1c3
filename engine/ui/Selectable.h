#pragma once
// Base of the interactive widgets: interactable, and the look of the states
// (normal, highlighted, pressed, disabled) by colour tint or sprite swap on a
// target graphic.
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    Sprite highlightedSprite, pressedSprite, disabledSprite;

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsPressed() const { return pointerDown && pointerInside; }

    Selectable() = default;
    // A clone's target graphic on its own object is found again in Awake.
    Selectable(const Selectable& other);

    void Awake() override;
    void LateUpdate() override { ApplyState(); }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

protected:
    void ApplyState();
    bool pointerDown = false;
    bool pointerInside = false;
    Sprite normalSprite;
    bool normalSpriteKnown = false;
};

}  // namespace engine
