#pragma once
// The daily-bonus window ("AllScene/WDailyBonus"): five day cards with what
// the streak pays today and on the next four days, one claim a day. While
// open it follows the clock's day change, so a window left open at midnight
// offers the new day's claim.
#include <array>
#include <string>

#include "economy/daily/DailyBonusRules.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class WDailyBonus : public engine::ComponentOf<WDailyBonus>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WDailyBonus";
    static constexpr int TOTAL_BONUS_ITEM_CONTAINER = DailyBonusRules::ItemCount;

    engine::Handle<engine::Transform> dailyBonusItemContainer;
    engine::Handle<engine::GameObject> highlight;  // the glow turning behind today's card
    engine::Handle<engine::GameObject> bonusButton;
    engine::Handle<engine::GameObject> claimButton;
    engine::Handle<engine::GameObject> closeButton;
    std::array<engine::Handle<engine::GameObject>, TOTAL_BONUS_ITEM_CONTAINER> bonusItem;
    double bonusCoins = 0;
    bool isWindowOpened = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick(const std::string& name) override;

    void OnWindowActivated();
    void OnWindowOpened();
    void OnWindowDeactivated();
    void OnWindowClosed();
    void StopParticle();

private:
    void ShowParticle();
    void MarkClaimed(engine::GameObject* item);
    engine::EventChannel<>::Token dayToken{};
    bool subscribed = false;
    bool particleOn = false;
};
