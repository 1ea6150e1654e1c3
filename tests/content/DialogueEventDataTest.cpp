// The tutorial events: ids stored in the player record, line ranges into the
// line table, and start conditions in the requirement language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/generated/DialogueData.h"
#include "content/generated/DialogueEventData.h"
#include "tests/content/ContentCheck.h"

namespace {

const std::vector<DialogueEventDataRow>& Events() { return DialogueEventData::Instance().Rows; }

TEST(DialogueEventDataTest, HasTenEventsWhoseIdIsTheirPosition) {
    // The player record keeps one shown flag per row.
    ASSERT_EQ(Events().size(), 10u);
    // The enumerators double as zero-based row positions, so checking the first and the last pins
    // both ends of the range.
    EXPECT_EQ(static_cast<int>(DialogueEventData::rowIds::row0), 0);
    EXPECT_EQ(static_cast<int>(DialogueEventData::rowIds::row9), 9);
    const char* names[] = {"Cobweb_Cleaning",
                           "HOG_Tutorial_1",
                           "First_Time_Collect_Loose_Coin",
                           "Decor_Tutorial_1",
                           "HOG_Tutorial_2",
                           "Match_3_Tutorial",
                           "First_Room_All_Decor_Bought",
                           "Unlock_FrontPorch_Tutorial",
                           "Unlock_Fireplace_Tutorial",
                           "Unlock_ReadingRoom_Tutorial"};
    // Reading up to index 9 relies on the size check above being an ASSERT, which leaves the test
    // at once. With an EXPECT, a shorter table would be read past its end.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DialogueEventData::Instance().rowNames[i], "row" + std::to_string(i));
        EXPECT_EQ(Events()[i].Id_, i);
        EXPECT_EQ(Events()[i].Events_, names[i]);
        EXPECT_FALSE(Events()[i].Skippable_);
        EXPECT_TRUE(Events()[i].IgnoreChallenge_);
    }
    EXPECT_EQ(DialogueEventDataRow::Length, 7);
}

TEST(DialogueEventDataTest, RangesCoverEveryLineInOrder) {
    // Line numbers start at 1 and both ends of a range are inclusive, so an event has to start one
    // past the end of the event before it. A gap, an overlap or two swapped events breaks the
    // equality.
    int next = 1;
    for (const auto& event : Events()) {
        SCOPED_TRACE(event.Id_);
        EXPECT_EQ(event.DialogueStart_, next);
        EXPECT_LE(event.DialogueStart_, event.DialogueEnd_);
        next = event.DialogueEnd_ + 1;
    }
    // After the loop next is one past the last range, so next - 1 is the last line number. It has
    // to equal the number of dialogue lines, or lines at the end would belong to no event.
    EXPECT_EQ(next - 1, static_cast<int>(DialogueData::Instance().Rows.size()));
    // A one-line event has equal start and end, which is why the loop allows equality there.
    EXPECT_EQ(Events()[2].DialogueStart_, 14);
    EXPECT_EQ(Events()[2].DialogueEnd_, 14);
}

TEST(DialogueEventDataTest, ConditionsUseTheRequirementLanguage) {
    const std::set<std::string> scenes = {"HiddenObjectScene", "DecorScene", "Match3Scene"};
    for (const auto& event : Events()) {
        SCOPED_TRACE(event.Id_);
        ASSERT_FALSE(event.Requirement_.empty());
        for (const auto& text : event.Requirement_) {
            // The part before the colon selects the rule for the part after it: "game_level:= 2"
            // gives the key "game_level" and the value "= 2".
            auto condition = content_check::SplitCondition(text);
            if (condition.key == "CurrentScene") {
                EXPECT_EQ(scenes.count(condition.value), 1u) << text;
            } else if (condition.key == "game_level") {
                // Searching backwards from position 0 can match only at the very start, so this is
                // a prefix test.
                EXPECT_EQ(condition.value.rfind("= ", 0), 0u) << text;
            } else if (condition.key == "dialogue_shown") {
                // This must stop the test on other text, because std::stoi throws when it finds no
                // number.
                ASSERT_TRUE(content_check::IsDigits(condition.value)) << text;
                // Strictly smaller ids rule out an event waiting for itself and any circular wait.
                // Event 3 waits for 1, and event 7 for 6.
                EXPECT_LT(std::stoi(condition.value), event.Id_) << "an event waits for an earlier one";
            } else if (condition.key == "complete_achievement") {
                EXPECT_EQ(condition.value, "DWELLORY");
            } else if (condition.key == "decor_bought") {
                EXPECT_TRUE(content_check::ParseDecorBought(text).has_value()) << text;
            } else {
                // The whole text is compared here, so an unknown or misspelled key ends up in this
                // branch and fails.
                EXPECT_EQ(text, "CHECK_FROM_CODE");
            }
        }
    }
    EXPECT_EQ(Events()[0].Requirement_, (std::vector<std::string>{"CurrentScene:HiddenObjectScene", "game_level:= 0"}));
    EXPECT_EQ(Events()[2].Requirement_, (std::vector<std::string>{"CHECK_FROM_CODE"}));
    EXPECT_EQ(Events()[3].Requirement_,
              (std::vector<std::string>{"dialogue_shown:1", "CurrentScene:DecorScene", "game_level:= 2"}));
    EXPECT_EQ(Events()[5].Requirement_, (std::vector<std::string>{"CurrentScene:Match3Scene"}));
    EXPECT_EQ(Events()[7].Requirement_, (std::vector<std::string>{"CurrentScene:DecorScene", "dialogue_shown:6"}));
    // The sizes are asserted before fixed positions such as 18 are read.
    ASSERT_EQ(Events()[8].Requirement_.size(), 19u);
    EXPECT_EQ(Events()[8].Requirement_[1], "decor_bought:FRONT_PORCH#DOORMAT >= 1");
    EXPECT_EQ(Events()[8].Requirement_[18], "decor_bought:FRONT_PORCH#STATUE >= 1");
    ASSERT_EQ(Events()[9].Requirement_.size(), 14u);
    EXPECT_EQ(Events()[9].Requirement_[13], "decor_bought:FIREPLACE#CHANDELIER >= 1");
}

}  // namespace
