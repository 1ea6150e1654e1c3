// The daily-bonus window over a record with a four-day streak on a set day:
// the row, the claim through the coin counter, the reopened window and the
// day change while it is open.
#include <gtest/gtest.h>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeManager.h"
#include "economy/CooldownManager.h"
#include "economy/windows/WDailyBonus.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestFixture.h"
#include "ui/WindowManager.h"

namespace {

using engine::GameObject;

std::string TextAt(GameObject* root, std::string_view path) {
    GameObject* o = root ? root->Find(path) : nullptr;
    engine::Text* t = o ? o->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : "<none>";
}

class DailyBonusWindowTest : public CoreWorld {
protected:
    // The record is written before this fixture asks for the core. Its two numbers feed the claim
    // test: a streak of 4 pays 400, and 1000 coins become 1400.
    void SetUp() override {
        CoreWorld::SetUp();
        // Wednesday, 1 May 2024.
        WriteSave([](PlayerData& r) {
            r.consecutiveDailyLogin = 4;
            r.totalCoins = 1000;
        });
        core = Singleton<Core>::Instance();
        ASSERT_NE(core, nullptr);
    }
    // Sixty frames run before the component is handed back, so checks see the window after its
    // opening. Null means that the window or its component is missing.
    WDailyBonus* Open() {
        GameObject* window = core->windowManager->ShowWindow("AllScene/WDailyBonus");
        Frames(60);
        return window ? window->GetComponent<WDailyBonus>() : nullptr;
    }
    // Reads the same path in each row item, in order, so one comparison covers both the texts and
    // the number of items.
    std::vector<std::string> Column(WDailyBonus* w, std::string_view path) {
        std::vector<std::string> out;
        for (auto& item : w->bonusItem) out.push_back(TextAt(item.Get(), path));
        return out;
    }
    // A handle whose object is gone counts as not shown.
    static bool Shown(const engine::Handle<GameObject>& o) { return o.Get() && o->activeSelf(); }
    Core* core = nullptr;
};

TEST_F(DailyBonusWindowTest, FourDayStreakShowsClaimsAndStaysClaimed) {
    WDailyBonus* w = Open();
    ASSERT_NE(w, nullptr);
    // The figures fit 100 coins per streak day up to 500: day 4 gives 400, day 5 gives 500, and
    // the later days stay there.
    EXPECT_EQ(Column(w, "Bg/Amount"), (std::vector<std::string>{"x400", "x500", "x500", "x500", "x500"}));
    EXPECT_EQ(Column(w, "Day"), (std::vector<std::string>{"Today", "Tomorrow", "Friday", "Saturday", "Sunday"}));
    EXPECT_TRUE(Shown(w->claimButton));
    EXPECT_FALSE(Shown(w->closeButton));
    EXPECT_FALSE(w->bonusItem[0]->Find("Bg/Image")->activeSelf());
    EXPECT_FALSE(w->bonusItem[4]->Find("Divider")->activeSelf());

    w->OnButtonClick("claim");
    // No frame runs between the two clicks, so the second arrives before any later step of the
    // first. Paying twice would give 1800.
    w->OnButtonClick("claim");  // a double tap pays once
    Frames(120);
    EXPECT_DOUBLE_EQ(SaveManager::playerData()->totalCoins, 1400);
    EXPECT_TRUE(SaveManager::playerData()->dailyBonusClaimed);
    EXPECT_GT(core->cooldownManager->GetCooldown(CooldownID::DailyBonus, true), 0);
    EXPECT_TRUE(w->bonusItem[0]->Find("Bg/Image")->activeSelf());
    EXPECT_FALSE(Shown(w->claimButton));
    EXPECT_TRUE(Shown(w->closeButton));

    core->windowManager->CloseActiveWindow(false);
    Frames(30);
    WDailyBonus* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->bonusItem[0]->Find("Bg/Image")->activeSelf());
    EXPECT_FALSE(Shown(again->claimButton));
    EXPECT_TRUE(Shown(again->closeButton));
    // A click can still be sent while the button is hidden, so the handler itself has to refuse
    // it.
    again->OnButtonClick("claim");
    Frames(30);
    EXPECT_DOUBLE_EQ(SaveManager::playerData()->totalCoins, 1400) << "a reopened window pays nothing more";
}

TEST_F(DailyBonusWindowTest, ADayChangeWhileOpenOffersTheNewDay) {
    WDailyBonus* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnButtonClick("claim");
    Frames(30);
    // What the clock does at midnight, then its event.
    SaveManager::playerData()->dailyBonusClaimed = false;
    SaveManager::playerData()->consecutiveDailyLogin = 5;
    // The record is changed first because the redraw reads it. No frame runs before the checks, so
    // the row must be rebuilt inside this call.
    core->timeManager->OnDayChanged.Raise();
    EXPECT_EQ(Column(w, "Bg/Amount"), (std::vector<std::string>{"x500", "x500", "x500", "x500", "x500"}));
    EXPECT_TRUE(Shown(w->claimButton));
    EXPECT_FALSE(w->bonusItem[0]->Find("Bg/Image")->activeSelf());
    // Still five children: the new day replaces the old items and does not add to them.
    EXPECT_EQ(w->dailyBonusItemContainer->childCount(), 5);
}

}  // namespace
