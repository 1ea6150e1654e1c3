#pragma once
// The character-information window "AllScene/WGameInfo": a character, a
// text and up to two buttons whose actions leave the window open; its
// openers close it themselves.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/WGameInfoData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class WGameInfo : public engine::ComponentOf<WGameInfo>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WGameInfo";

    WGameInfo() = default;
    WGameInfo(const WGameInfo&) = delete;
    WGameInfo& operator=(const WGameInfo&) = delete;

    engine::Handle<engine::Image> character;
    engine::Handle<engine::Text> textTMP;
    engine::Handle<engine::Button> button1Button;
    engine::Handle<engine::Button> button2Button;
    WGameInfoData data;

    void InitWithData(const WGameInfoData& info);
    void OnButtonClick(const std::string& name) override;
    void Awake() override;
};
