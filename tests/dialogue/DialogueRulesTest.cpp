// Where the arrow goes for a target, which cells give the buttons, and the
// player's name in a line.
#include <gtest/gtest.h>

#include "content/generated/DialogueData.h"
#include "economy/dialogue/DialogueRules.h"

namespace {

using engine::Vector2;

TEST(DialogueArrowRules, TheArrowPointsAtItsTargetFromTheOpenSide) {
    struct Case {
        Vector2 target;
        float distance;
        DialogueArrow direction;
        Vector2 at;
        float rotation;
        Vector2 bob;
    };
    const Case cases[] = {
        {{-4.5f, 0}, 1, DialogueArrow::LEFT, {-3.5f, 0}, 180, {-0.2f, 0}},  // far left: from its right
        {{4.5f, 2}, 1, DialogueArrow::RIGHT, {3.5f, 2}, 0, {0.2f, 0}},
        {{1, -2.8f}, 0.5f, DialogueArrow::DOWN, {1, -2.3f}, 270, {0, -0.2f}},  // bottom row: from above
        {{1, 2.8f}, 0.5f, DialogueArrow::UP, {1, 2.3f}, 90, {0, 0.2f}},
        {{-1, 0}, 1, DialogueArrow::LEFT, {0, 0}, 180, {-0.2f, 0}},  // middle: by the side it leans to
        {{0, 0}, 1, DialogueArrow::RIGHT, {-1, 0}, 0, {0.2f, 0}},
        {{-4, 2.5f}, 1, DialogueArrow::LEFT, {-3, 2.5f}, 180, {-0.2f, 0}},  // on the bounds: still the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        EXPECT_EQ(DialogueRules::GetArrowAutoPosition(c.target), c.direction);
        const ArrowPlacement a = DialogueRules::PlaceArrow(c.target, DialogueArrow::AUTO, c.distance);
        EXPECT_EQ(a.direction, c.direction);
        EXPECT_FLOAT_EQ(a.position.x, c.at.x);
        EXPECT_FLOAT_EQ(a.position.y, c.at.y);
        EXPECT_EQ(a.rotation, c.rotation);
        EXPECT_FLOAT_EQ(a.bob.x, c.bob.x);
        EXPECT_FLOAT_EQ(a.bob.y, c.bob.y);
    }
    // A direction given is kept whatever the position.
    EXPECT_EQ(DialogueRules::PlaceArrow({-4.5f, 0}, DialogueArrow::UP, 1).direction, DialogueArrow::UP);
}

TEST(DialogueArrowRules, TheDistanceIsHalfTheTargetAlongTheArrowAtLeastHalfAUnit) {
    // Sideways far out or in the middle row: the width counts.
    EXPECT_FLOAT_EQ(DialogueRules::ArrowDistance({4.5f, 2.8f}, {1.5f, 0.2f}), 1.5f);
    EXPECT_FLOAT_EQ(DialogueRules::ArrowDistance({0, 0}, {1.5f, 0.2f}), 1.5f);
    // Above or below: the height.
    EXPECT_FLOAT_EQ(DialogueRules::ArrowDistance({1, 2.8f}, {1.5f, 0.8f}), 0.8f);
    EXPECT_FLOAT_EQ(DialogueRules::ArrowDistance({1, 2.8f}, {1.5f, 0.2f}), 0.5f);
    EXPECT_FLOAT_EQ(DialogueRules::ArrowDistance({0, 0}, {0, 0}), 0.5f);
}

DialogueDataRow Buttons(std::string_view first, std::string_view second) {
    std::vector<std::string_view> cells = {"1",  "Emma", "normal", "Script", first, "confirm_dialog1", second, "", "", "t",
                                           "",   "",     "",       "0,0",    "false", "false"};
    return DialogueDataRow("row", cells);
}

TEST(DialogueButtonRules, ActionsAndLabelsComeFromTheirCells) {
    struct Case {
        const char* first;
        const char* second;
        DialogueButtons expected;
    };
    const Case cases[] = {
        {"NEXT", "", {"", "", ""}},
        {"OK!|action:tween_in_ui", "", {"tween_in_ui", "", ""}},
        {"action:close_shop|HOORAY!", "", {"close_shop", "", ""}},
        {"action:a:b|OK", "", {"a:b", "", ""}},  // after the first colon only
        {"action:alone", "", {"", "", ""}},      // one cell gives no action
        {"NEXT", "Later", {"", "Later", ""}},
        {"NEXT", "label:Later|action:give_gems", {"", "Later", "give_gems"}},
        {"NEXT", "action:give_gems|Maybe", {"", "Maybe", "give_gems"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const DialogueButtons b = DialogueRules::ReadButtons(Buttons(c.first, c.second));
        EXPECT_EQ(b.firstAction, c.expected.firstAction);
        EXPECT_EQ(b.secondLabel, c.expected.secondLabel);
        EXPECT_EQ(b.secondAction, c.expected.secondAction);
    }
}

TEST(DialogueTextRules, EveryPlayerNamePlaceholderIsReplaced) {
    EXPECT_EQ(DialogueRules::WithPlayerName("Hello, (player_name)!", "Rosa"), "Hello, Rosa!");
    EXPECT_EQ(DialogueRules::WithPlayerName("(player_name) and (player_name)", "Jo"), "Jo and Jo");
    // A name that itself looks like the placeholder is not replaced again.
    EXPECT_EQ(DialogueRules::WithPlayerName("Hi (player_name)", "(player_name)"), "Hi (player_name)");
    EXPECT_EQ(DialogueRules::WithPlayerName("No name here", "Rosa"), "No name here");
    EXPECT_TRUE(DialogueRules::IsShownLineType("SCRIPT"));
    EXPECT_TRUE(DialogueRules::IsShownLineType("Tutorial"));
    EXPECT_FALSE(DialogueRules::IsShownLineType("note"));
}

}  // namespace
