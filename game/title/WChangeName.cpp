/*
 * Keeps currentTypedName in step with the input field and stores its sanitized form in the player
 * record. Each text change passes through OnTextChanged, which also decides whether "ok" can be
 * pressed. The button and the "CompleteEnterName" message both end in CompleteEnterName.
 */
#include "game/title/WChangeName.h"

#include "core/player/PlayerName.h"
#include "game/title/TitleActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "ui/WindowController.h"

void WChangeName::Awake() {
    RegisterMessage("OnWindowOpened", [this](const std::any&) {
        if (engine::InputField* field = inputText.Get()) field->ActivateInputField();
    });
    RegisterMessage("OnWindowClosed", [](const std::any&) {});
    RegisterMessage("CompleteEnterName", [this](const std::any&) { CompleteEnterName(); });
}

void WChangeName::Start() {
    if (engine::InputField* field = inputText.Get()) {
        engine::Handle<WChangeName> self(this);
        field->onValueChanged.Subscribe([self](const std::string&) {
            if (WChangeName* window = self.Get()) window->OnTextChanged();
        });
    }
    // Run once by hand, so the button matches the field's initial text before any change event.
    OnTextChanged();
}

void WChangeName::OnTextChanged() {
    if (engine::InputField* field = inputText.Get()) currentTypedName = field->text();
    if (engine::Button* ok = btnOk.Get()) ok->interactable = !SanitizePlayerName(currentTypedName).empty();
}

void WChangeName::OnButtonClick(const std::string& btnName) {
    if (btnName == "ok") {
        CompleteEnterName();
    } else if (btnName == "cancel") {
        if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
    }
}

void WChangeName::CompleteEnterName() {
    const std::string name = SanitizePlayerName(currentTypedName);
    // Checked again here because the message gets this far without passing the disabled button.
    if (name.empty()) return;
    PlayerData& record = TitleRecord();
    record.playerName = name;
    record.nameChangeOffered = true;
    RequestTitleSave();
    if (auto* controller = gameObject()->GetComponent<WindowController>()) controller->CloseWindow();
    if (OnChangeNameHandler) {
        // The call runs on a copy, so a handler that replaces or clears OnChangeNameHandler does
        // not destroy the function being executed.
        auto handler = OnChangeNameHandler;
        engine::Invoke("[WChangeName] OnChangeNameHandler", handler);
    }
}
