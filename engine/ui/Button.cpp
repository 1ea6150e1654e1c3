/*
 * Turns a pointer click or a direct Press call into a sound, the onClick event and one call to the
 * nearest active receiver.
 */
#include "engine/ui/Button.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::Press() {
    if (!IsInteractable() || !isActiveAndEnabled()) return false;
    const std::string& sound = clickSound.empty() ? defaultClickSound : clickSound;
    if (!sound.empty()) SoundManager::Instance().PlaySound(sound);
    // Handle and name are taken before onClick is raised, because a subscriber may destroy this
    // button; its members can't be read after that.
    Handle<GameObject> self(gameObject());
    std::string buttonName = gameObject()->name;
    onClick.Raise();
    if (!self) return true;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        for (auto& c : o->AllComponents()) {
            if (auto* receiver = dynamic_cast<IButtonClickReceiver*>(c.get()); receiver && c->isActiveAndEnabled()) {
                Invoke("[Button] OnButtonClick", [&] { receiver->OnButtonClick(buttonName); });
                return true;
            }
        }
    }
    return true;
}

}  // namespace engine
