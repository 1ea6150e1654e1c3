// The amulet row: it starts with its first item, grows by one copy per miss,
// refreshes once a second while it lives and puts every amulet at its own
// place.
#include <gtest/gtest.h>

#include <memory>

#include "economy/AmuletsDisplayManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

class AmuletsDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        eng->Scenes().Register(0, "Play", [] {});
        eng->Scenes().LoadScene(0);
        eng->RunFrame();
        // The manager's object starts inactive so its template is in place
        // before it wakes, as a scene file would have it.
        root = engine::GameObject::Create("Amulets");
        root->SetActive(false);
        first = engine::GameObject::Create("AmuletItem", root);
        manager = root->AddComponent<AmuletsDisplayManager>();
        manager->amuletFirstItem = first;
        root->SetActive(true);
    }
    void TearDown() override {
        eng.reset();
        engine::Log::SetEcho(true);
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }

    std::unique_ptr<engine::Engine> eng;
    engine::ManualClock* clock = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* first = nullptr;
    AmuletsDisplayManager* manager = nullptr;
};

TEST_F(AmuletsDisplayTest, WakesWithTheFirstItemAndAddsOneCopyPerMiss) {
    ASSERT_EQ(manager->amuletItemGOs.size(), 1u);
    EXPECT_EQ(manager->GetAmuletItemGO(0), first);
    EXPECT_EQ(manager->amuletItemGOs.size(), 1u);

    // Far past the end, or below it: one new item each time, not a run of them.
    for (int idx : {7, -1, 3}) {
        const std::size_t before = manager->amuletItemGOs.size();
        engine::GameObject* item = manager->GetAmuletItemGO(idx);
        ASSERT_NE(item, nullptr) << idx;
        EXPECT_NE(item, first);
        EXPECT_EQ(item->parent(), root) << "copies live under the manager";
        EXPECT_EQ(manager->amuletItemGOs.size(), before + 1) << idx;
        EXPECT_EQ(manager->amuletItemGOs.back().Get(), item);
    }
    // An index now in range returns what is there.
    EXPECT_EQ(manager->GetAmuletItemGO(2), manager->amuletItemGOs[2].Get());
    EXPECT_EQ(manager->amuletItemGOs.size(), 4u);
}

TEST_F(AmuletsDisplayTest, WithoutATemplateNothingIsMade) {
    AmuletsDisplayManager* bare = engine::GameObject::Create("Bare")->AddComponent<AmuletsDisplayManager>();
    EXPECT_EQ(bare->GetAmuletItemGO(0), nullptr);
    EXPECT_EQ(bare->GetAmuletItemGO(3), nullptr);
}

TEST_F(AmuletsDisplayTest, RefreshesEverySecondUntilItsObjectGoes) {
    Seconds(0.5);
    EXPECT_EQ(manager->updates, 0);
    Seconds(3.0);
    EXPECT_EQ(manager->updates, 3);
    engine::GameObject::Destroy(root);
    Seconds(3.0);
    EXPECT_EQ(engine::GameObject::Find("Amulets", true), nullptr);
    EXPECT_EQ(eng->Routines().Count(), 0u) << "the refresh dies with its manager";
}

TEST_F(AmuletsDisplayTest, EveryAmuletSitsAtTheManagersPlace) {
    root->transform()->SetPosition({120, -40, 0});
    for (AmuletID id : {AmuletID::Magnifier, AmuletID::Binoculars, AmuletID::Magnet}) {
        const engine::Vector3 at = manager->GetAmuletDisplayPosition(id);
        EXPECT_FLOAT_EQ(at.x, 120);
        EXPECT_FLOAT_EQ(at.y, -40);
    }
}

}  // namespace
