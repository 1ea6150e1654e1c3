/*
 * Plays the click for any button, then quits the application on "yes" or closes this window on
 * "no"; other names do nothing more.
 */
#include "game/title/WConfirmExit.h"

#include "game/title/TitleActions.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "ui/WindowController.h"

void WConfirmExit::OnButtonClick(const std::string& btnName) {
    PlayButtonClick();
    if (btnName == "yes") {
        engine::Application::Current().Quit();
    } else if (btnName == "no") {
        if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
    }
}
