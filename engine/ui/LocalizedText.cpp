/*
 * Writes the translation of a key into the Text on the same object when enabled, when the key is
 * set, and on language changes while enabled.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetKey(std::string k, std::vector<std::string> a) {
    key = std::move(k);
    args = std::move(a);
    Refresh();
}

void LocalizedText::Refresh() {
    // With an empty key the Text keeps what it already shows.
    if (key.empty()) return;
    if (auto* text = gameObject()->GetComponent<Text>()) text->SetText(Localization::Instance().Format(key, args));
}

void LocalizedText::OnEnable() {
    // The callback holds a handle, so it does nothing once Get() returns null.
    Handle<LocalizedText> self(this);
    token = Localization::Instance().onLanguageChanged.Subscribe([self](const std::string&) {
        if (LocalizedText* t = self.Get()) t->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDisable() {
    if (token) Localization::Instance().onLanguageChanged.Unsubscribe(token);
    token = 0;
}

}  // namespace engine
