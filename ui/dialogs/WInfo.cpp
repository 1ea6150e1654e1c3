/*
 * Runs the information window: it takes a WInfoData, shows its title, message and buttons, and
 * keeps one action for each button. Loading shows the spinner and locks the window for a while,
 * after which a routine makes it closeable again. Being closeable covers both the back key and the
 * negative button, which SetCloseable changes together. When the window was opened with plain
 * text, taps go to the WRewardInfo on the same object.
 */
#include "ui/dialogs/WInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/LoadingSpinnerController.h"
#include "ui/dialogs/WRewardInfo.h"

namespace {
// The window is held by handle because it may be destroyed during the wait; the routine then ends
// without touching it.
engine::Routine CloseableAfter(engine::Handle<WInfo> window, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (window) window->SetCloseable(true);
}
}  // namespace

void WInfo::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& data) {
        if (const auto* info = std::any_cast<WInfoData>(&data)) InitWithData(*info);
    });
    RegisterMessage("OnWindowClosed", &WInfo::OnWindowClosed);
}

WindowController* WInfo::Controller() const { return gameObject()->GetComponent<WindowController>(); }

void WInfo::PlayClick() const {
    if (WindowManager* m = WindowManager::Instance()) m->services.PlaySound("button_click");
}

WInfo::Action WInfo::CloseThisWindow() {
    engine::Handle<WInfo> self(this);
    // The controller is looked up when the action runs, and a window already gone makes the action
    // do nothing.
    return [self] {
        if (!self) return;
        if (WindowController* controller = self->Controller()) controller->CloseWindow();
    };
}

void WInfo::InitWithData(const WInfoData& data) {
    SetTitle(data.title);
    SetMessage(data.message);
    if (WindowController* controller = Controller()) controller->closableByPressingBack = data.closeableByPressingBack;
    // The default "ok" is translated once, at opening, and then written as fixed text, so it does
    // not follow a later language change.
    if (engine::Text* label = DialogKit::ButtonLabel(positiveButton.Get()))
        DialogKit::SetFixedText(label, data.posButtonText.empty() ? engine::Localization::Instance().Translate("ok")
                                                                  : data.posButtonText);
    positiveAction = data.posAction ? data.posAction : CloseThisWindow();
    if (data.negButtonActive) {
        if (negativeButton) negativeButton->gameObject()->SetActive(true);
        negativeAction = data.negAction ? data.negAction : CloseThisWindow();
    } else {
        if (negativeButton) negativeButton->gameObject()->SetActive(false);
        // Clearing the action keeps one from an earlier opening from staying behind the hidden
        // button.
        negativeAction = nullptr;
    }
    // Loading comes last because its lock hides the negative button and blocks the back key; set
    // earlier, it would be undone by the lines above.
    SetIsLoading(data.isLoading);
}

// An empty title hides the title object and leaves its old text alone; a later non-empty title
// shows it again.
void WInfo::SetTitle(const std::string& title) {
    if (goTitle) goTitle->SetActive(!title.empty());
    if (!title.empty() && txtTitle) DialogKit::SetFixedText(txtTitle.Get(), title);
}

void WInfo::SetMessage(const std::string& desc) {
    // An empty message keeps the text already shown.
    if (!desc.empty() && txtMessage) DialogKit::SetFixedText(txtMessage.Get(), desc);
}

void WInfo::SetIsLoading(bool state) {
    if (LoadingSpinnerController* s = spinner.Get()) {
        s->isLoading = state;
        s->gameObject()->SetActive(state);
    }
    // Turning loading off only stops and hides the spinner; it does not change whether the window
    // can be closed.
    if (!state) return;
    SetCloseable(false);
    SetCloseableAfter(kLoadingLockSeconds);
}

void WInfo::SetCloseable(bool state) {
    // A delayed unlock can arrive when the window is already marked for destruction, so such a
    // window is left alone.
    if (gameObject()->IsDestroyRequested()) return;
    if (WindowController* controller = Controller()) controller->closableByPressingBack = state;
    if (negativeButton) negativeButton->gameObject()->SetActive(state);
}

void WInfo::SetCloseableAfter(float seconds) { StartRoutine(CloseableAfter(engine::Handle<WInfo>(this), seconds)); }

void WInfo::OnButtonClick(const std::string& name) {
    // Opened with a plain text, the window is the reward-information one.
    if (auto* reward = gameObject()->GetComponent<WRewardInfo>(); reward && reward->initialisedWithText) {
        // Returning here keeps a tap from also playing the click and running the actions below.
        reward->OnButtonClick(name);
        return;
    }
    PlayClick();
    // The names are those BuildWInfo gives its buttons. An action may be empty, as the negative
    // one is when its button is switched off.
    if (name == "ok") {
        if (positiveAction) positiveAction();
    } else if (name == "close") {
        if (negativeAction) negativeAction();
    }
}
