// The crafting members of the catalogue ask for nothing and take nothing,
// for real variants and for ones the catalogue lacks alike.
#include <gtest/gtest.h>

#include "DecorFixture.h"

namespace {

using DecorCraftingTest = DecorFixture;

TEST_F(DecorCraftingTest, NoVariantNeedsOrLosesMaterials) {
    const auto materials = record().itemCollection;
    const auto boughtBefore = record().decorItemBought;
    const auto levelBefore = record().decorItemLevel;
    // The first three pairs exist in the living room; category 99 and the pair of -1 do not. Every
    // call must accept both sorts, so callers need not check a pair first.
    const struct { int category, variant; } cases[] = {{0, 0}, {2, 0}, {0, 1}, {99, 0}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.variant));
        EXPECT_TRUE(manager.GetRequiredMaterials(c.category, c.variant).empty());
        EXPECT_TRUE(manager.GetMissingRequiredMaterials(c.category, c.variant).empty());
        EXPECT_FALSE(DecorManager::IsRequireMaterial(c.category, c.variant));
        manager.DecreaseMaterialsFor(c.category, c.variant);
        manager.ShowBuyItemCongratulatory(c.category, c.variant);
    }
    EXPECT_EQ(record().itemCollection, materials);
    EXPECT_EQ(record().decorItemBought, boughtBefore);
    EXPECT_EQ(record().decorItemLevel, levelBefore);
    // Neither taking materials nor the congratulation may ask for a save, because nothing in the
    // record has changed.
    EXPECT_EQ(saves, 0);
}

// Handlers run inside the trigger call, so the counts can be checked straight after it. The sender
// passed along is the manager itself, which lets a handler work without keeping its own pointer.
TEST_F(DecorCraftingTest, TriggersReachOnlyTheirOwnSubscribers) {
    int viewed = 0, observed = 0;
    DecorManager* sender = nullptr;
    manager.AchievementViewed.Subscribe([&](DecorManager* m) { ++viewed; sender = m; });
    manager.ObserverUsed.Subscribe([&](DecorManager*) { ++observed; });
    manager.TriggerAchievementViewed();
    EXPECT_EQ(viewed, 1);
    EXPECT_EQ(observed, 0);
    EXPECT_EQ(sender, &manager);
    manager.TriggerObserverUsed();
    EXPECT_EQ(observed, 1);
}

}  // namespace
