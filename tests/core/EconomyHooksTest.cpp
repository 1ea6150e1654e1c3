/*
 * Checks effects that pass from one economy manager to another part of a started core: a counter
 * that brings up the teaser strip, a cooldown that depends on the time manager, and stored goods
 * that are tried again later. Each test changes state directly, then runs frames to let time pass,
 * at 60 to the second.
 */
#include <gtest/gtest.h>

#include "economy/AchievementTeaserController.h"
#include "economy/AchievementsManager.h"
#include "economy/CooldownManager.h"
#include "economy/StorageManager.h"
#include "tests/core/CoreTestFixture.h"

namespace {

using engine::GameObject;

class EconomyHooksTest : public CoreWorld {};

TEST_F(EconomyHooksTest, AStepReachedSlidesInTheTeaserUntilItsSlotIsDone) {
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    SaveManager::playerData()->currentLevelPlayed = 2;
    GameObject* strip = core->achievementTeaserController->gameObject();
    ASSERT_FALSE(strip->activeSelf());

    core->achievementsManager->IncreaseCounter(AchievementID::PHILATELIST, 1);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(core->achievementTeaserController->slots.Slot(0).idx, int(AchievementID::PHILATELIST));
    Frames(60 * 3);
    EXPECT_TRUE(strip->activeSelf()) << "still holding";
    // 180 + 66 frames make 4.1 seconds, just past the end of the show.
    Frames(60 + 6);
    EXPECT_FALSE(strip->activeSelf()) << "4 s after the show the strip is gone";
}

TEST_F(EconomyHooksTest, GameClockCooldownsReadTheStartUpClock) {
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->cooldownManager);
    core->timeManager->serverStatus = ServerTimeStatus::NotAvailable;
    core->cooldownManager->StartCooldown(CooldownID::Energy);
    EXPECT_EQ(core->cooldownManager->GetCooldown(CooldownID::Energy, false), -1);
    core->timeManager->TryGetServerTime(false);
    // The cooldown is not started again: the one that read -1 without a clock now reads its full
    // 180.
    EXPECT_EQ(core->cooldownManager->GetCooldown(CooldownID::Energy, false), 180);
}

TEST_F(EconomyHooksTest, GoodsThatDoNotFitAreCheckedAgainAfterHalfASecondOfRealTime) {
    Core* core = Singleton<Core>::Instance();
    ASSERT_NE(core, nullptr);
    StorageManager* storage = core->storageManager.Get();
    ASSERT_NE(storage, nullptr);
    SaveManager::playerData()->storageCapacity = 1;
    storage->AddItem(MaterialType::Iron, 100);
    // The 100 units wait as one pending entry, so this count is not a number of units.
    ASSERT_EQ(storage->GetPendingCount(StorageItemType::Material, "Iron"), 1);
    // Room appears without a call that would move the goods in at once.
    SaveManager::playerData()->storageCapacity = 2;
    // Twenty frames are a third of a second and forty are two thirds, so the half-second check
    // falls between the two readings.
    Frames(20);
    EXPECT_EQ(storage->GetPendingCount(StorageItemType::Material, "Iron"), 1) << "not before half a second";
    Frames(20);
    EXPECT_EQ(storage->GetPendingCount(StorageItemType::Material, "Iron"), 0);
    EXPECT_EQ(storage->GetItemCount(MaterialType::Iron), 100);
}

}  // namespace
