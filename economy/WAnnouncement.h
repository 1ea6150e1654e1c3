#pragma once
// The announcement window (its template comes with the "announcement"
// bundle): title, body and button from the service's record, each from its
// translation key or, without a translation, its fallback text.
#include <string>

#include "economy/AnnouncementManager.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}

class WAnnouncement : public engine::ComponentOf<WAnnouncement>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WAnnouncement";

    WAnnouncement() = default;
    WAnnouncement(const WAnnouncement&) = delete;
    WAnnouncement& operator=(const WAnnouncement&) = delete;

    engine::Handle<engine::Button> closeButton, okButton;
    engine::Handle<engine::Text> titleText, bodyText;
    AnnouncementData data;

    void Start() override;
    void OnButtonClick(const std::string& name) override { OnButtonClicked(name); }
    void OnButtonClicked(const std::string& btnName);

    // The translation of key, or fallback when it has none.
    static std::string TextOr(const std::string& key, const std::string& fallback);
};
