// The window stack's visuals with the engine's UI widgets.
#include "engine/core/GameObject.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/WindowVisuals.h"

namespace WindowVisuals {

// The image and the collider share one size, so the darkened area and the area that can be hit
// coincide. The backdrop starts inactive, and the caller has to switch it on.
engine::GameObject* BuildBackdrop(engine::GameObject* overlayCanvas) {
    auto* backdrop = engine::GameObject::Create("Black BG", overlayCanvas, true);
    backdrop->rectTransform()->sizeDelta = {1024, 600};
    backdrop->AddComponent<engine::Image>()->color = {0, 0, 0, 0.8f};
    backdrop->AddComponent<engine::BoxCollider2D>()->size = {1024, 600};
    backdrop->SetActive(false);
    return backdrop;
}

// A window without a canvas group already takes taps, so switching them on needs no group. One is
// added the first time they are switched off and reused afterwards.
void SetTakesTaps(engine::GameObject* window, bool value) {
    if (!window) return;
    auto* group = window->GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (value) return;
        group = window->AddComponent<engine::CanvasGroup>();
    }
    group->interactable = value;
}

}  // namespace WindowVisuals
