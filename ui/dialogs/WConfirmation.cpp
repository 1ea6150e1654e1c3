/*
 * Fills the confirmation window from a WConfirmationData message and turns a tap into closing the
 * window with the chosen action. The actions are stored when the data arrives and handed to the
 * window manager on the tap, not called here.
 */
#include "ui/dialogs/WConfirmation.h"

#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

void WConfirmation::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        // The pointer form of any_cast gives null for another type, so a message with other data
        // is ignored.
        if (const auto* confirmation = std::any_cast<WConfirmationData>(&data)) InitWithData(*confirmation);
    });
}

void WConfirmation::InitWithData(const WConfirmationData& data) {
    DialogKit::SetFixedText(titleText.Get(), data.title);
    DialogKit::SetFixedText(desc.Get(), data.description);
    // An empty label keeps the template's translated "Yes" / "No" rather
    // than leaving a blank button.
    if (!data.confirmText.empty()) DialogKit::SetFixedText(confirmTMP.Get(), data.confirmText);
    if (!data.declineText.empty()) DialogKit::SetFixedText(declineTMP.Get(), data.declineText);
    confirmAction = data.confirmAction;
    declineAction = data.declineAction;
}

// Without a window manager the tap does nothing. The manager closes whichever window is active, so
// this one is expected to be in front when its buttons are tapped.
void WConfirmation::OnButtonClick(const std::string& name) {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) return;
    manager->services.PlaySound("button_click");
    if (name == "decline")
        manager->CloseActiveWindow(true, declineAction);
    else if (name == "confirm")
        manager->CloseActiveWindow(true, confirmAction);
    else if (name == "close")
        manager->CloseActiveWindow(true, {});
}
