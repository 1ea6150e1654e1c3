// The spin window: the prize is paid at the draw, together with the used
// spin, and going offline closes this window only.
#include <gtest/gtest.h>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/CooldownManager.h"
#include "economy/windows/WSpinningWheel.h"
#include "economy/windows/WheelSpinner.h"
#include "engine/ui/Text.h"
#include "platform/Reachability.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/WindowManager.h"

namespace {

using engine::GameObject;

// Starts the game on a record with 1000 coins, a connection the test can cut and a scripted random
// source, so the prize and the slot are known in advance.
class SpinWheelWindowTest : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        // Must come before Core is created, which starts from this save; the totals of 1200 below
        // rest on it.
        WriteSave([](PlayerData& r) { r.totalCoins = 1000; });
        core = Singleton<Core>::Instance();
        ASSERT_NE(core, nullptr);
        reachability = std::make_shared<FakeReachability>();
        Reachability::Set(reachability);
        // r = 600 draws "200 Money"; then the second of its two slots.
        WSpinningWheel::random = [this](int bound) { return draws++ == 0 ? 600 : bound - 1; };
    }
    void TearDown() override {
        // The lambda captures this fixture, so it must not stay in the static after the test.
        WSpinningWheel::random = nullptr;
        Reachability::Set(nullptr);
        CoreWorld::TearDown();
    }
    WSpinningWheel* Open() {
        GameObject* window = core->windowManager->ShowWindow("Decor/WSpinningWheel");
        Frames(60);
        // Null if the window was not shown or lacks the component; callers assert on it first.
        return window ? window->GetComponent<WSpinningWheel>() : nullptr;
    }
    Core* core = nullptr;
    std::shared_ptr<FakeReachability> reachability;
    int draws = 0;
};

TEST_F(SpinWheelWindowTest, ThePrizeIsPaidAtTheDrawAndTheWheelLandsOnIt) {
    WSpinningWheel* w = Open();
    ASSERT_NE(w, nullptr);
    // The space after 200 matters: a label such as "2000 ..." would not match.
    EXPECT_EQ(w->wheel->gameObject()->Find("Prize 8")->GetComponentInChildren<engine::Text>(true)->text.rfind("200 ", 0), 0u);
    w->OnButtonClick("spin");
    // 1000 coins from the save plus the 200 drawn.
    EXPECT_DOUBLE_EQ(SaveManager::playerData()->totalCoins, 1200) << "paid before the wheel turns";
    EXPECT_TRUE(SaveManager::playerData()->spinWheelturned);
    EXPECT_GT(core->cooldownManager->GetCooldown(CooldownID::DailySpin, true), 0);
    EXPECT_TRUE(w->isSpinning);
    EXPECT_FALSE(w->spinButton->interactable);
    w->OnButtonClick("spin");
    // One spin draws twice, for the prize and then for its slot, so a third draw would mean the
    // second tap got through.
    EXPECT_EQ(draws, 2) << "a second tap draws nothing";

    Frames(60 * 8);
    EXPECT_FALSE(w->isSpinning);
    EXPECT_EQ(w->itemNumber, 11);
    EXPECT_TRUE(w->closeButton->interactable);
    EXPECT_FALSE(w->spinButton->interactable);
    EXPECT_DOUBLE_EQ(SaveManager::playerData()->totalCoins, 1200);
    float rest = std::fmod(w->wheel->gameObject()->transform()->localRotation - WheelSpin::RestingAngle(17), 360.0f);
    // Whole turns are dropped by fmod, which keeps the sign and can leave a remainder close to a
    // full circle: -359.95 becomes 359.95, then 0.05, which passes.
    EXPECT_NEAR(std::fabs(rest) > 180 ? 360 - std::fabs(rest) : std::fabs(rest), 0, 0.1f);
    EXPECT_TRUE(w->timeLeftText->activeSelf());
}

TEST_F(SpinWheelWindowTest, GoingOfflineDuringASpinClosesThisWindowOnlyAndKeepsThePrize) {
    WSpinningWheel* w = Open();
    ASSERT_NE(w, nullptr);
    // Handles are used because the windows may be destroyed while frames run; a raw pointer could
    // not be tested afterwards.
    engine::Handle<GameObject> wheelWindow(w->gameObject());
    w->OnButtonClick("spin");
    Frames(30);
    GameObject* top = core->windowManager->ShowWindow("AllScene/WAchievement");
    engine::Handle<GameObject> topWindow(top);
    Frames(30);
    // Cut while the wheel is still turning, with another window opened on top.
    reachability->reachable = false;
    Frames(120);
    EXPECT_FALSE(wheelWindow.Get()) << "the spin window closes";
    EXPECT_TRUE(topWindow.Get()) << "the window on top stays";
    EXPECT_DOUBLE_EQ(SaveManager::playerData()->totalCoins, 1200);
    EXPECT_TRUE(SaveManager::playerData()->spinWheelturned);
}

}  // namespace
