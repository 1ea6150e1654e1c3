// The window stack's visuals without the UI widgets: the backdrop is a bare
// rect object and taps are not drawn, so there is nothing to switch off.
#include "engine/core/GameObject.h"
#include "ui/WindowVisuals.h"

namespace WindowVisuals {

engine::GameObject* BuildBackdrop(engine::GameObject* overlayCanvas) {
    auto* backdrop = engine::GameObject::Create("Black BG", overlayCanvas, true);
    backdrop->rectTransform()->sizeDelta = {1024, 600};
    backdrop->SetActive(false);
    return backdrop;
}

void SetTakesTaps(engine::GameObject*, bool) {}

}  // namespace WindowVisuals
