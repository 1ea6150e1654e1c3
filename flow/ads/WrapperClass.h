#pragma once
// The rewarded-ad gate every watch-an-ad offer asks. The game has no ad
// network, so no ad is ever ready and every such offer stays hidden; the caps
// per placement and the count in the running level are kept for the flows
// that read them.
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"

enum class AdsID : int { SuccessLevelComplete = 0, Helper = 1, Neutral = 2, Interstitial = 3 };

enum class AdsTarget : int {
    None = 0,
    FreeGemNeutral = 1,
    FreeCardNeutral = 2,
    LevelCompleteSuccess = 3,
    RescueHelper = 4,
    DailyLoginBonusNeutral = 5,
    LevelUpSuccess = 6,
    EventEnergy = 7,
    DailyQuestBonusReward = 8,
    DailyQuestBonusGem = 9,
    CraftFreeGem = 10,
    HintMagnifier = 11,
    HintBinoculars = 12,
    HintMagnet = 13,
    MinigameTicket = 14,
    DoubleBonusCoinsNeutral = 15,
    DailySpin = 16,
};

class WrapperClass {
public:
    static constexpr int ADS_STARTING_LEVEL = 2;
    static constexpr int32_t NoLimit = std::numeric_limits<int32_t>::max();

    // Rewarded ads allowed per placement, indexed by AdsTarget.
    static constexpr std::array<int32_t, 17> ADS_BONUS_LIMIT{
        0,       // None
        5,       // FreeGemNeutral
        NoLimit, // FreeCardNeutral
        10,      // LevelCompleteSuccess
        NoLimit, // RescueHelper
        NoLimit, // DailyLoginBonusNeutral
        NoLimit, // LevelUpSuccess
        5,       // EventEnergy
        NoLimit, // DailyQuestBonusReward
        NoLimit, // DailyQuestBonusGem
        NoLimit, // CraftFreeGem
        NoLimit, // HintMagnifier
        3,       // HintBinoculars
        2,       // HintMagnet
        3,       // MinigameTicket
        NoLimit, // DoubleBonusCoinsNeutral
        5,       // DailySpin
    };

    // Rewarded ads taken in the running level; the level sequence resets it
    // when a level starts.
    static inline int32_t rewardedCountInCurrentLevel = 0;

    static bool IsAdReady(AdsID id, AdsTarget target);
    // True while the player has played fewer than ADS_STARTING_LEVEL levels.
    static bool disableAllAds();
    // The rewarded ads the player took at this placement (0 when the record
    // has no entry for it).
    static int32_t AdsShowedCount(AdsTarget target);
    // Detaches itself from the window manager's window-opened event.
    static void OnWindowOpened(engine::GameObject* window);
    // The subscription OnWindowOpened removes, when something attached it.
    static inline int windowOpenedToken = 0;

private:
    static inline bool disableAllAdsSwitch = false;
};
