/*
 * Shows a character with a text and up to two buttons, all taken from a WGameInfoData message. The
 * data is kept as a copy, and a tap runs the matching action straight from it without closing the
 * window.
 */
#include "ui/dialogs/WGameInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogKit.h"

namespace {
// An empty text hides the button, and a later non-empty one brings it back, so the window can be
// filled again with other data.
void Label(engine::Button* button, const std::string& text) {
    if (!button) return;
    button->gameObject()->SetActive(!text.empty());
    if (!text.empty()) DialogKit::SetFixedText(DialogKit::ButtonLabel(button), text);
}
}  // namespace

void WGameInfo::Awake() {
    RegisterMessage("InitWithData", [this](const std::any& a) {
        if (const auto* info = std::any_cast<WGameInfoData>(&a)) InitWithData(*info);
    });
}

void WGameInfo::InitWithData(const WGameInfoData& info) {
    if (character) character->sprite = info.character;
    DialogKit::SetFixedText(textTMP.Get(), info.description);
    Label(button1Button.Get(), info.button1Text);
    Label(button2Button.Get(), info.button2Text);
    data = info;
}

void WGameInfo::OnButtonClick(const std::string& name) {
    // The sound needs the manager, but the action below runs even without one.
    if (WindowManager* m = WindowManager::Instance()) m->services.PlaySound("button_click");
    if (name == "button1") {
        if (data.button1Action) data.button1Action();
    } else if (name == "button2") {
        if (data.button2Action) data.button2Action();
    }
}
