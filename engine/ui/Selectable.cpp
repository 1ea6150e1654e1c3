/*
 * Turns pointer events into a look. The handlers only set two flags; once a frame LateUpdate runs
 * ApplyState, which derives one state from those flags and from interactable, then writes that
 * state's tint or sprite to the target graphic. Nothing is stored per state, so a change to
 * interactable or a colour shows at the next LateUpdate without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      transition(other.transition),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      highlightedSprite(other.highlightedSprite),
      pressedSprite(other.pressedSprite),
      disabledSprite(other.disabledSprite) {
    // A graphic on the source's own object is dropped, or the clone would tint the original; Awake
    // then finds the clone's own. A graphic on another object stays shared.
    Graphic* g = other.targetGraphic.Get();
    if (g && g->gameObject() == other.gameObject()) targetGraphic = nullptr;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(gameObject()); }

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled wins over a held press. A press dragged off the widget
    // reads Normal, and Pressed again if the pointer returns before release.
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown && pointerInside) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    State state = CurrentState();
    if (transition == Transition::ColorTint) {
        Color tint = state == State::Disabled ? disabledColor
                     : state == State::Pressed ? pressedColor
                     : state == State::Highlighted ? highlightedColor
                                                   : normalColor;
        g->stateTint = tint;
    } else if (transition == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(g);
        if (!image) return;
        // Saved once, before the first swap overwrites image->sprite; it is what a state without a
        // sprite falls back to.
        if (!normalSpriteKnown) {
            normalSprite = image->sprite;
            normalSpriteKnown = true;
        }
        Sprite s = state == State::Disabled ? disabledSprite
                   : state == State::Pressed ? pressedSprite
                   : state == State::Highlighted ? highlightedSprite
                                                 : Sprite();
        image->sprite = s.IsNull() ? normalSprite : s;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown = true;
    // Set here too, so a press counts as inside even if no enter event came before it.
    pointerInside = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pointerDown = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside = false; }

}  // namespace engine
