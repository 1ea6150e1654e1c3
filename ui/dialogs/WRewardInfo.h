#pragma once
// The information window filled from one text, "title|message", with an
// optional row of rewards (icon and amount each).
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class WRewardInfo : public engine::ComponentOf<WRewardInfo> {
public:
    static constexpr const char* kTypeName = "WRewardInfo";
    static constexpr float kIconSize = 60;

    WRewardInfo() = default;
    WRewardInfo(const WRewardInfo&) = delete;
    WRewardInfo& operator=(const WRewardInfo&) = delete;

    engine::Handle<engine::GameObject> redeemItem;  // the first row of the reward list
    engine::Handle<engine::GameObject> redeemScrollBar;
    engine::Handle<engine::GameObject> redeemContainer;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    std::function<void()> closedAction;
    // The window was opened with the text form, so its buttons are ours.
    bool initialisedWithText = false;

    void InitWithData(const std::string& titleAndMessage);
    void OnWindowClosed();
    void OnButtonClick(const std::string& name);
    void SetTitle(const std::string& title);
    void SetMessage(const std::string& message);
    // Reward texts with an amount before each name ("100 money|2 magnifier").
    void SetRegularItems(const std::vector<std::string>& items);

    void Awake() override;
};
