/*
 * Pins down the static ad rules of WrapperClass: no placement is ever ready, each has its cap, and
 * new players have ads switched off. Most of these answers are checked against the player data
 * held by SaveManager, so the tests call InstallRecord before they change it. The last test raises
 * a window event whose handler unsubscribes itself through a static token.
 */
#include "ServicesFixture.h"

#include "flow/ads/WrapperClass.h"

namespace {

class AdGateTest : public ServicesWorld {};

TEST_F(AdGateTest, NoAdIsEverReadyWhateverThePlayerDid) {
    InstallRecord();
    for (int levels : {0, 2, 50}) {
        SaveManager::playerData()->currentLevelPlayed = levels;
        // Casting plain integers runs through 4 ids and 17 targets, 68 pairs for each of the three
        // level counts.
        for (int id = 0; id <= 3; ++id)
            for (int target = 0; target <= 16; ++target)
                EXPECT_FALSE(WrapperClass::IsAdReady(static_cast<AdsID>(id), static_cast<AdsTarget>(target)));
    }
}

TEST(AdGateCaps, OneCapPerPlacement) {
    const auto& caps = WrapperClass::ADS_BONUS_LIMIT;
    ASSERT_EQ(caps.size(), 17u);
    const std::pair<AdsTarget, int32_t> capped[] = {
        {AdsTarget::None, 0},           {AdsTarget::FreeGemNeutral, 5}, {AdsTarget::LevelCompleteSuccess, 10},
        {AdsTarget::EventEnergy, 5},    {AdsTarget::HintBinoculars, 3}, {AdsTarget::HintMagnet, 2},
        {AdsTarget::MinigameTicket, 3}, {AdsTarget::DailySpin, 5}};
    for (int target = 0; target < 17; ++target) {
        // The largest int32_t stands for no practical cap and is expected for the nine placements
        // that the table above does not name.
        int32_t expected = 2147483647;
        for (auto [t, cap] : capped)
            if (static_cast<int>(t) == target) expected = cap;
        EXPECT_EQ(caps[target], expected) << "placement " << target;
    }
}

TEST_F(AdGateTest, AdsAreSwitchedOffForNewPlayers) {
    InstallRecord();
    // The border lies between one and two levels played: 1 still counts as new, 2 does not.
    for (auto [levels, disabled] : {std::pair{0, true}, {1, true}, {2, false}, {30, false}}) {
        SaveManager::playerData()->currentLevelPlayed = levels;
        EXPECT_EQ(WrapperClass::disableAllAds(), disabled) << levels;
    }
}

TEST_F(AdGateTest, ShownCountsComeFromTheRecordAndTheLevelCountStartsAtZero) {
    EXPECT_EQ(WrapperClass::rewardedCountInCurrentLevel, 0);
    InstallRecord();
    auto& counters = *SaveManager::playerData()->limitAdsBonusCounter;
    ASSERT_EQ(counters.size(), 17u);
    counters[16] = 4;
    EXPECT_EQ(WrapperClass::AdsShowedCount(AdsTarget::DailySpin), 4);
    EXPECT_EQ(WrapperClass::AdsShowedCount(AdsTarget::None), 0);
    // DailySpin reads index 16, which a list of three entries no longer has.
    counters.resize(3);
    EXPECT_EQ(WrapperClass::AdsShowedCount(AdsTarget::DailySpin), 0) << "a short list reads as none taken";
}

TEST_F(AdGateTest, WindowOpenedHandlerDetachesItself) {
    auto* windows = AddWindowManager();
    // The token has to be stored before the event is raised, since the handler uses it to detach
    // and then resets it to 0.
    WrapperClass::windowOpenedToken = windows->OnWindowOpened.Subscribe(WrapperClass::OnWindowOpened);
    windows->OnWindowOpened.Raise(nullptr);
    EXPECT_EQ(windows->OnWindowOpened.Count(), 0u);
    EXPECT_EQ(WrapperClass::windowOpenedToken, 0);
}

}  // namespace
