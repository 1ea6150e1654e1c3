/*
 * Turns the spinner's image a little each frame while isLoading is set, and does nothing when no
 * image was found.
 */
#include "ui/dialogs/LoadingSpinnerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void LoadingSpinnerController::Start() {
    if (imgSpinner) return;
    if (engine::GameObject* child = gameObject()->Find("img_spinner"))
        imgSpinner = child->GetComponent<engine::Image>();
}

void LoadingSpinnerController::Update() {
    engine::Image* image = imgSpinner.Get();
    if (!isLoading || !image) return;
    // Scaling by frame time keeps the speed even: at 180 degrees per second, half a second gives a
    // quarter... half of a half turn, or 90 degrees.
    image->transform()->localRotation -= spinnerSpeed * engine::Time::deltaTime;
}
