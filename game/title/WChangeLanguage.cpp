/*
 * Lets the player pick a language by its flag and applies it on "select". Opening the window goes
 * through the same selection path as a flag press, with the current language as the index, so the
 * glow starts on the language in use. Until "select", a press changes just selectedLanguage and
 * the glow, which is why "cancel" has nothing to undo.
 */
#include "game/title/WChangeLanguage.h"

#include "flow/start/LanguageChoice.h"
#include "game/title/TitleActions.h"
#include "engine/core/Transform.h"
#include "ui/WindowController.h"

void WChangeLanguage::Awake() {
    RegisterMessage("OnWindowOpened",
                    [this](const std::any&) { OnFlagSelected(static_cast<int>(TitleRecord().currentLanguage)); });
}

void WChangeLanguage::Start() {
    for (std::size_t i = 0; i < flagTransforms.size(); ++i) {
        engine::GameObject* flag = flagTransforms[i].Get();
        auto* button = flag ? flag->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The listener holds a handle instead of this, so a press does nothing once the window is
        // gone.
        engine::Handle<WChangeLanguage> self(this);
        const int index = static_cast<int>(i);
        button->onClick.Subscribe([self, index] {
            if (WChangeLanguage* window = self.Get()) window->OnFlagSelected(index);
        });
    }
}

void WChangeLanguage::OnFlagSelected(int index) {
    PlayButtonClick();
    selectedLanguage = LanguageAt(index);
    if (index < 0 || index >= static_cast<int>(flagTransforms.size())) return;
    engine::GameObject* flag = flagTransforms[static_cast<std::size_t>(index)].Get();
    engine::GameObject* glow = flagGlow.Get();
    if (!flag || !glow) return;
    // The glow and the flags share a parent; the layout keeps rects at their
    // anchored positions, so that is what moves.
    engine::Vector2 at = flag->rectTransform()->anchoredPosition;
    // The image's offset inside its flag is added: a flag at (100, 0) with its image at (0, 10)
    // puts the glow at (100, 10).
    if (engine::GameObject* image = flag->Find("Image")) at += image->rectTransform()->anchoredPosition;
    glow->rectTransform()->anchoredPosition = at;
}

void WChangeLanguage::OnButtonClicked(const std::string& name) {
    auto* controller = gameObject()->GetComponent<WindowController>();
    if (name == "select") {
        ApplyPlayerLanguage(selectedLanguage);
        if (controller) controller->CloseWindow();
    } else if (name == "cancel") {
        if (controller) controller->CloseWindow();
    }
}
