#pragma once
// The windows of the match-three scene: the results and the booster
// information (the pause window is the game's shared one).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "match_three/scene/M3LevelCompleteData.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Windows::M3 {

// "M3/WLevelComplete": what the level brought, the doubled coins paid, and
// the way back to the house or on to the next level.
class WLevelComplete : public engine::ComponentOf<WLevelComplete>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WLevelComplete";
    WLevelComplete() = default;
    WLevelComplete(const WLevelComplete&) = delete;
    WLevelComplete& operator=(const WLevelComplete&) = delete;

    engine::Handle<engine::GameObject> decorDot, bonusButton, NextLevelButton;
    engine::Handle<engine::Text> tipsText, stampsCollectedText, itemMatchedText, coinsEarnedText;
    M3LevelCompleteData data;
    double totalReward = 0;
    double offerBonus = 0;

    void InitWithData(const M3LevelCompleteData& d);
    void OnButtonClick(const std::string& name) override;
    void OnLevelCompleteAnimationCompleted();
    void Awake() override;
};

}  // namespace Windows::M3

// "M3/WBoosterInfo": what the boosters do.
class WBoosterInfo : public engine::ComponentOf<WBoosterInfo>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WBoosterInfo";
    void OnButtonClick(const std::string& name) override;
};

void RegisterMatch3Templates();
