// The results window's gift bar counts the rounds of one run; a new game
// starts it over, claims included.
#include <gtest/gtest.h>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "hidden_object/windows/HOWindows.h"

TEST(ResultsGifts, ANewGameStartsTheBarOver) {
    engine::Log::SetEcho(false);
    RegisterHOWindowTemplates();
    Windows::HO::WLevelComplete::LevelCount = 7;
    Windows::HO::WLevelComplete::progressGiftClaimed = {true, false, true, false};
    PlayerData record;
    SaveManager::ResetGame(record);
    EXPECT_EQ(Windows::HO::WLevelComplete::LevelCount, 0);
    EXPECT_EQ(Windows::HO::WLevelComplete::progressGiftClaimed, (std::array<bool, 4>{}));
    engine::Log::SetEcho(true);
}
