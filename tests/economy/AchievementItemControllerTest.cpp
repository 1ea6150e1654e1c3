// The starred achievement row: what it shows for a state, a counter and a
// target, and that a row on real objects follows the record.
#include <gtest/gtest.h>

#include <memory>

#include "EconomyWorld.h"
#include "economy/windows/AchievementItemController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "flow/start/Core.h"

namespace {

// Puts a comma before a digit when the digits from there on number a multiple of three: in 50000
// that is at i = 2, with three left, giving 50,000. The check on i keeps a six-digit number from
// starting with a comma. Expects n of zero or more.
std::string Commas(int n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The view is worked out from plain numbers and texts, so this needs neither engine nor record.
// State and counter count separately: the state gives lock and stars, the counter gives text and
// bar.
TEST(AchievementItemView, StarsLockAndProgressByStateAndCounter) {
    const AchievementItemTexts texts{"Earned {0} cash", "Complete!", Commas};
    struct Case {
        int state, counter, target;
        bool unlocked;
        std::vector<std::string> stars;
        std::string progress;
        float slider;
    };
    const std::string on = "star_active", off = "star_inactive";
    // Stars follow the state but stay within the three slots, so -1 lights none and 5 lights
    // three; a state above 0 unlocks. Below the target the bar is counter over target, 1200 /
    // 50000 = 0.024, and from the target on it is 100.
    const Case cases[] = {
        {0, 0, 50000, false, {off, off, off}, "0 / 50,000", 0.0f},
        {-1, 1200, 50000, false, {off, off, off}, "1,200 / 50,000", 0.024f},
        {2, 49999, 50000, true, {on, on, off}, "49,999 / 50,000", 0.99998f},
        {3, 50000, 50000, true, {on, on, on}, "Complete!", 100.0f},   // at the target
        {5, 90000, 50000, true, {on, on, on}, "Complete!", 100.0f},   // past it: counters keep growing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.counter));
        const AchievementItemView view = MakeAchievementItemView(c.state, c.counter, c.target, 3, texts);
        EXPECT_EQ(view.unlocked, c.unlocked);
        EXPECT_EQ(view.stars, c.stars);
        EXPECT_EQ(view.desc, "Earned 50,000 cash");
        EXPECT_EQ(view.progressText, c.progress);
        EXPECT_FLOAT_EQ(view.sliderValue, c.slider);
    }
}

TEST(AchievementItemView, SpriteNamesAreLowerCaseWithUnderscores) {
    EXPECT_EQ(AchievementItemSpriteName("Little Success"), "little_success");
    EXPECT_EQ(AchievementItemSpriteName("bullseyes"), "bullseyes");
}

class AchievementItemControllerTest : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        eng = std::make_unique<engine::Engine>(nullptr, engine::Engine::Options{true});
        // An empty scene is enough: it only has to hold the rows the tests create.
        eng->Scenes().Register(0, "Window", [] {});
        eng->Scenes().LoadScene(0);
        eng->RunFrame();
        // The row reaches the central object for its sprites; starting it
        // here installs its record before the test writes the counters.
        Singleton<Core>::Instance();
        eng->RunFrame();
    }
    // Undoes SetUp in reverse order: the engine goes first, while the Core singleton and the
    // base's state are still there for whatever its objects do as they are destroyed.
    void TearDown() override {
        eng.reset();
        Singleton<Core>::ResetStateForTests();
        EconomyWorld::TearDown();
    }
    // A row with every part the component drives.
    AchievementItemController* MakeRow() {
        engine::GameObject* row = engine::GameObject::Create("AchievementItem");
        // The divider has no field on the component and is found by its name, so the name must
        // stay. The other parts are handed over through fields, which have to be filled before
        // Init draws into them.
        engine::GameObject::Create("Divider", row);
        auto* item = row->AddComponent<AchievementItemController>();
        item->image = engine::GameObject::Create("Image", row, true)->AddComponent<engine::Image>();
        item->lockImage = engine::GameObject::Create("Lock", row, true)->AddComponent<engine::Image>();
        item->desc = engine::GameObject::Create("Desc", row, true)->AddComponent<engine::Text>();
        item->progressText = engine::GameObject::Create("Progress", row, true)->AddComponent<engine::Text>();
        item->progressSlider = engine::GameObject::Create("Slider", row, true)->AddComponent<engine::Slider>();
        for (int i = 0; i < 3; ++i)
            item->starList.push_back(engine::GameObject::Create("Star", row, true)->AddComponent<engine::Image>());
        return item;
    }
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(AchievementItemControllerTest, ARowFollowsTheRecordAndOnlyTheLastLosesItsDivider) {
    // The test writes index 1 and draws index 8, so shorter lists must stop it here, before an
    // access past the end.
    ASSERT_GE(Record().achievementCounter->size(), 9u);
    ASSERT_GE(Record().achievementState->size(), 9u);
    (*Record().achievementCounter)[1] = 2400;
    (*Record().achievementState)[1] = 1;
    AchievementItemController* row = MakeRow();
    row->Init(1);
    EXPECT_TRUE(row->gameObject()->Find("Divider")->activeSelf());
    EXPECT_TRUE(row->image->gameObject()->activeSelf());
    EXPECT_FALSE(row->lockImage->gameObject()->activeSelf());
    EXPECT_EQ(row->desc->text, "Earned 50,000 cash");
    EXPECT_EQ(row->progressText->text, "2,400 / 50,000");
    // 2400 of 50000 fills 0.048 of the bar.
    EXPECT_FLOAT_EQ(row->progressSlider->value(), 0.048f);

    // The row does not follow the counter on its own; UpdateView catches up.
    (*Record().achievementCounter)[1] = 50000;
    EXPECT_EQ(row->progressText->text, "2,400 / 50,000");
    row->UpdateView();
    EXPECT_EQ(row->progressText->text, engine::Localization::Instance().Translate("complete"));
    // The view gives 100 at the target, and the slider brings that down to its top value of 1.
    EXPECT_FLOAT_EQ(row->progressSlider->value(), 1.0f) << "a full bar";

    AchievementItemController* last = MakeRow();
    // Index 8 is the table's last row, so no row follows for the divider to set apart.
    last->Init(8);
    EXPECT_FALSE(last->gameObject()->Find("Divider")->activeSelf());
    EXPECT_FALSE(last->image->gameObject()->activeSelf()) << "state 0 shows the lock";
    EXPECT_TRUE(last->lockImage->gameObject()->activeSelf());

    // Out of the table: refused, nothing drawn.
    AchievementItemController* stray = MakeRow();
    stray->Init(42);
    EXPECT_EQ(stray->progressText->text, "");
}

}  // namespace
