/*
 * Checks how experience is granted, turned into levels and shown on the bar. Grants go through the
 * counter, which limits them at the last goal; level-ups are then worked out from the stored
 * experience, either by a direct call or when the filled bar finishes. Expected values are built
 * from the goal table, so they follow it if its numbers change. Most tests place the player with a
 * helper that writes the record directly, so a bar that already exists has to be refreshed by hand
 * afterwards.
 */
#include "economy/counters/ExperienceLevels.h"
#include "tests/counters/CountersWorld.h"

namespace {

class ExperienceLevelTest : public CountersWorld {
protected:
    // Also switches the current room, which the two readers below depend on. It bypasses the
    // counter, so no limit, level-up or widget update takes place.
    void At(int room, int level, int experience) {
        record->currentRoom = room;
        record->playerLevel->at(room) = level;
        record->experience->at(room) = experience;
    }
    int Exp() const { return record->experience->at(record->currentRoom); }
    int Level() const { return record->playerLevel->at(record->currentRoom); }
};

TEST_F(ExperienceLevelTest, GrantsStopAtTheLastGoalAndRoomsWithoutLevelsTakeNothing) {
    // The cases rely on these facts: level 19 is the last level with a goal, and a goal of 0 means
    // that there is nothing left to reach.
    const int goal19 = ExperienceLevels::GoalFor(0, 19);
    ASSERT_GT(goal19, 0);
    ASSERT_EQ(ExperienceLevels::MaxLevelCap(0), 20);
    ASSERT_EQ(ExperienceLevels::GoalFor(0, 20), 0);
    struct Case {
        const char* what;
        int room, level, have;
        double grant;
        int after;
    };
    // From 100 short of the goal, 500 would end 400 over and is held at the goal, while 60.9 is
    // cut to 60 and ends 40 short. Below level 19 there is no such limit, since the surplus
    // carries into further levels. Rooms without levels keep what they have, be it 0 or 7.
    const Case cases[] = {
        {"level 19, 100 short, 500 more stops at the goal", 0, 19, goal19 - 100, 500, goal19},
        {"level 19, a grant below the gap adds in full", 0, 19, goal19 - 100, 60.9, goal19 - 40},
        {"the last level takes nothing", 0, 20, 0, 500, 0},
        {"lower levels may pass the goal", 0, 3, 0, 1e6, 1000000},
        {"room 1 has its own levels", 1, 1, 0, 25, 25},
        {"room 2 has no levels: it is finished", 2, 1, 0, 500, 0},
        {"room 3 has no levels either", 3, 4, 7, 500, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.room, c.level, c.have);
        core->expManager->Add(c.grant, false, {});
        EXPECT_EQ(Exp(), c.after);
    }
    At(2, 1, 0);
    EXPECT_TRUE(core->expManager->IsMaxLevel());
    EXPECT_EQ(core->expManager->GetExpNeeded(), 0);
    EXPECT_EQ(core->expManager->MaxLevelCap(2), 0);
}

TEST_F(ExperienceLevelTest, StoredExperienceBecomesLevelsAndTheLastGoalReachesLevel20) {
    const int goal3 = ExperienceLevels::GoalFor(0, 3), goal4 = ExperienceLevels::GoalFor(0, 4);
    const int goal19 = ExperienceLevels::GoalFor(0, 19);
    struct Case {
        const char* what;
        int level, experience;
        int levelAfter, experienceAfter;
    };
    // Below the cap a level needs more than its goal, so exactly goal3 stays. With goal3 + goal4 +
    // 5, the first step leaves goal4 + 5, which is still over goal4, and the second leaves 5 at
    // level 5. At level 19 grants cannot pass the goal, so reaching it must be enough, or level 20
    // could never be reached.
    const Case cases[] = {
        {"exactly the goal below the cap stays", 3, goal3, 3, goal3},
        {"one over the goal moves up", 3, goal3 + 1, 4, 1},
        {"two goals and some more move up twice", 3, goal3 + goal4 + 5, 5, 5},
        {"at the cap the goal itself levels up", 19, goal19, 20, 0},
        {"the last level stays", 20, 30, 20, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are changed in place through references, so each case works on its own
        // copies.
        int32_t level = c.level, experience = c.experience;
        ExperienceLevels::ApplyLevelUps(0, level, experience);
        EXPECT_EQ(level, c.levelAfter);
        EXPECT_EQ(experience, c.experienceAfter);
    }
}

// Input is blocked while a full bar plays and is released after the level-up. The block is shared,
// so the bar may release only what it took itself.
TEST_F(ExperienceLevelTest, AFullBarBlocksInputLevelsUpAndGivesTheBlockBack) {
    const int goal19 = ExperienceLevels::GoalFor(0, 19);
    At(0, 19, goal19 - 100);
    engine::GameObject* bar = BuildExperiencePanel(core->topLayerCanvas.Get());
    auto* widget = bar->GetComponent<ExperiencePanelController>();
    widget->isAboveBlackBG = true;
    core->expManager->SetPanel(bar, true, true);
    Frames(2);
    EXPECT_EQ(widget->expNeeded, goal19);
    ASSERT_FALSE(core->blockInput);

    core->expManager->Add(500, true, {0, 0});
    EXPECT_EQ(Exp(), goal19);
    Seconds(0.85f);  // the icons land and the bar starts to fill
    EXPECT_TRUE(core->blockInput);
    Seconds(3);
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(Exp(), 0);
    EXPECT_FALSE(core->blockInput);
    EXPECT_EQ(widget->levelText->text, "20");
    EXPECT_EQ(widget->text->text, engine::Localization::Instance().Translate("maxed"));
    // The stored experience is 0 at the last level, yet the bar is drawn full, because an empty
    // one would suggest that progress is still possible.
    EXPECT_FLOAT_EQ(widget->fillBar->fillAmount, 1);

    // A block that was on before the bar filled stays on.
    At(0, 5, ExperienceLevels::GoalFor(0, 5) - 1);
    widget->UpdateExpNeeded();
    widget->UpdateValueToActualTotalValue();
    core->blockInput = true;
    core->expManager->Add(10, true, {0, 0});
    Seconds(4);
    EXPECT_EQ(Level(), 6);
    EXPECT_TRUE(core->blockInput);
}

TEST_F(ExperienceLevelTest, TheBarsTapTellsWhatIsMissingOrThatTheCapIsReached) {
    At(0, 2, 10);
    engine::GameObject* bar = BuildExperiencePanel(core->topLayerCanvas.Get());
    auto* widget = bar->GetComponent<ExperiencePanelController>();
    Frames(2);
    widget->OnClick();
    Seconds(0.6f);
    // The tooltip should name the goal less the 10 already held. Only the number is searched for,
    // so the wording around it may change.
    const std::string missing = std::to_string(ExperienceLevels::GoalFor(0, 2) - 10);
    EXPECT_TRUE(core->tooltipManager->IsShowing());
    EXPECT_NE(core->tooltipManager->tooltipDescription->text.find(missing), std::string::npos);
    // A second tap closes the open tooltip, so the next tap, at level 20, opens a new one with the
    // other text.
    widget->OnClick();
    EXPECT_FALSE(core->tooltipManager->IsShowing());

    At(0, 20, 0);
    widget->UpdateExpNeeded();
    widget->UpdateValueToActualTotalValue();
    EXPECT_EQ(widget->text->text, engine::Localization::Instance().Translate("maxed"));
    widget->OnClick();
    Seconds(0.6f);
    EXPECT_EQ(core->tooltipManager->tooltipDescription->text,
              engine::Localization::Instance().Translate("level_cap_reached"));
}

}  // namespace
