/*
 * Fills the announcement window once, in Start, from a copy of the service's data, so later
 * changes in the service do not reach an open window. The close button appears only for a
 * closeable announcement; the ok button closes the window and then runs the service's callback.
 */
#include "economy/WAnnouncement.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "flow/start/Core.h"
#include "ui/WindowManager.h"

namespace {

AnnouncementManager* Service() {
    Core* core = Singleton<Core>::Instance();
    return core ? core->announcementManager.Get() : nullptr;
}

// Looks at direct children only, neither at the root itself nor deeper.
engine::Text* FirstText(engine::GameObject* root) {
    if (!root) return nullptr;
    for (const auto& child : root->Children())
        if (auto* text = child->GetComponent<engine::Text>()) return text;
    return nullptr;
}

}  // namespace

// An empty key, an unknown key and an empty translation all end in the fallback.
std::string WAnnouncement::TextOr(const std::string& key, const std::string& fallback) {
    const engine::Localization& texts = engine::Localization::Instance();
    const std::string translated = key.empty() || !texts.HasKey(key) ? std::string() : texts.Translate(key);
    return translated.empty() ? fallback : translated;
}

void WAnnouncement::Start() {
    AnnouncementManager* service = Service();
    if (service) data = service->Data();
    if (engine::Text* t = titleText.Get()) t->SetText(TextOr(data.titleStr, data.titleFBStr));
    if (engine::Text* t = bodyText.Get()) t->SetText(TextOr(data.bodyStr, data.bodyFBStr));
    if (engine::Button* ok = okButton.Get())
        if (engine::Text* t = FirstText(ok->gameObject())) t->SetText(TextOr(data.btnStr, data.btnFBStr));
    if (engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(data.closeable);
    // A closeable announcement counts as seen at once, even if closed at once.
    if (data.closeable && service) service->SaveAnnouncementShowed();
}

void WAnnouncement::OnButtonClicked(const std::string& btnName) {
    WindowManager* windows = WindowManager::Instance();
    if (btnName == "close") {
        if (windows) windows->CloseActiveWindow(true);
    } else if (btnName == "ok") {
        // Closed before the callback runs, so a window the callback opens is not the one that gets
        // closed.
        if (windows) windows->CloseActiveWindow(true);
        if (AnnouncementManager* service = Service()) service->InvokeBtnCallback();
    }
}
