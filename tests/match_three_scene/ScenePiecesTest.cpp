/*
 * Pins the rules behind moving pieces, drags, explosions and HUD texts by calling them directly.
 * Motions and the pool are handed their time as an argument, so the tests choose exact moments and
 * need neither a running scene nor a clock. The HUD checks feed in plain numbers or a filled board
 * and compare the resulting text, colour flag or position.
 */
#include <gtest/gtest.h>

#include "match_three/board/Board.h"
#include "match_three/scene/Counter_.h"
#include "match_three/scene/ExplosionPool.h"
#include "match_three/scene/HudRules.h"
#include "match_three/scene/PieceMotion.h"

using namespace match_three;
using engine::Vector2;

namespace {

TEST(FallMotion, SpeedsUpStepByStepAndLandsExactly) {
    // Two units at 20 u/s would take 0.1 s without the speed-up; it grows
    // 0.2 a physics step, so a touch sooner.
    FallMotion fall({0, 2}, {0, 0});
    EXPECT_FALSE(fall.Done());
    EXPECT_TRUE(fall.Bounces());
    Vector2 at = fall.Advance(0.05f);
    // After 0.05 s two steps ran: 20.4 u/s, fraction 0.51.
    EXPECT_NEAR(at.y, 2 - 2 * 0.05f * 20.4f / 2, 1e-4);
    float t = 0.05f;
    // The bound on t ends the loop even if the fall never reports that it is done.
    while (!fall.Done() && t < 1) {
        at = fall.Advance(0.01f);
        t += 0.01f;
    }
    EXPECT_TRUE(fall.Done());
    EXPECT_FLOAT_EQ(at.y, 0);
    // Plain 20 u/s needs 2 / 20 = 0.1 s. The small margin absorbs the rounding of the added 0.01
    // steps.
    EXPECT_LT(t, 0.1f + 1e-4f);
}

TEST(FallMotion, AHopOfHalfAUnitLandsAtOnceWithoutABounce) {
    FallMotion hop({0, 0.5f}, {0, 0});
    // Such a short hop is done before any time passes, and the first Advance already gives the end
    // point, however small the step.
    EXPECT_TRUE(hop.Done());
    EXPECT_FALSE(hop.Bounces());
    EXPECT_FLOAT_EQ(hop.Advance(0.001f).y, 0);
}

TEST(SwapMotion, TakesAFifthOfASecond) {
    EXPECT_FLOAT_EQ(SwapMotion::Progress(0), 0);
    EXPECT_FLOAT_EQ(SwapMotion::Progress(0.1f), 0.5f);
    // 0.3 / 0.2 would be 1.5, so progress is held at 1 and a late frame cannot carry a piece past
    // its cell.
    EXPECT_FLOAT_EQ(SwapMotion::Progress(0.3f), 1);
}

TEST(DecideDrag, ThresholdLargerMovementAndTies) {
    struct Case {
        Vector2 delta;  // press minus pointer, y up
        bool decided;
        MoveDirection direction;
    } cases[] = {
        {{0.1f, 0}, false, MoveDirection::None},     // within the threshold
        {{0.05f, 0.05f}, false, MoveDirection::None},
        {{0.3f, 0.1f}, true, MoveDirection::Left},   // pointer went left
        {{-0.3f, 0.1f}, true, MoveDirection::Right},
        {{0.1f, 0.3f}, true, MoveDirection::Down},   // pointer went down
        {{0.1f, -0.3f}, true, MoveDirection::Up},
        {{0.2f, 0.2f}, true, MoveDirection::None},   // a tie ends the drag
    };
    for (const Case& c : cases) {
        const DragDecision d = DecideDrag(c.delta);
        // Both fields are compared because None comes back in two situations: undecided while the
        // drag is still short, and decided on a tie.
        EXPECT_EQ(d.decided, c.decided) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(d.direction, c.direction) << c.delta.x << "," << c.delta.y;
    }
}

TEST(ExplosionPool, TwentyShowAtOnceThenPiecesGoWithoutUntilOneIsFree) {
    ExplosionPool pool;
    // Take hands out slot numbers in order from 0, and -1 once no slot is free.
    for (int i = 0; i < ExplosionPool::kSize; ++i) EXPECT_EQ(pool.Take(0.0), i);
    EXPECT_EQ(pool.Take(0.5), -1);
    EXPECT_EQ(pool.ShowingCount(0.5), 20);
    // Each shows for a second.
    EXPECT_EQ(pool.Take(1.0), 0);
    // The end of the second is exclusive: slot 1, taken at 0.0, is already gone at 1.0. Slot 0 was
    // taken again at 1.0, so it still shows at 1.5.
    EXPECT_FALSE(pool.Showing(1, 1.0));
    EXPECT_TRUE(pool.Showing(0, 1.5));
}

TEST(EnergyLimitDisplay, MovesAndTimeWithTheirWarnings) {
    struct Case {
        int limit;
        LIMIT type;
        bool playing;
        const char* text;
        bool red;
    } cases[] = {
        {6, LIMIT::MOVES, true, "6", false},
        {5, LIMIT::MOVES, true, "5", true},
        {-3, LIMIT::MOVES, true, "-3", true},
        {75, LIMIT::TIME, true, "01:15", false},
        {30, LIMIT::TIME, true, "00:30", true},
        {30, LIMIT::TIME, false, "00:30", false},  // red only while playing
        {-1, LIMIT::TIME, true, "-01:59", true},
    };
    // Moves turn red between 6 and 5, and time is red at 30 but not at 75. The scale follows the
    // type alone, whatever the value or colour.
    for (const Case& c : cases) {
        const LimitDisplay d = EnergyLimitDisplay(c.limit, c.type, c.playing);
        EXPECT_EQ(d.text, c.text) << c.limit;
        EXPECT_EQ(d.red, c.red) << c.limit;
        EXPECT_FLOAT_EQ(d.scale, c.type == LIMIT::TIME ? 0.68f : 1.0f);
    }
}

TEST(IntroCharacter, TheTableByDialogueAndCoin) {
    EXPECT_EQ(IntroCharacter(1, 0), "char_5");
    EXPECT_EQ(IntroCharacter(1, 1), "char_10");
    EXPECT_EQ(IntroCharacter(3, 0), "char_1");
    EXPECT_EQ(IntroCharacter(6, 1), "char_12");
}

TEST(StarMarkX, WholePercentOfTheTopThreshold) {
    // 500 * 100 / 3000 is 16.67, cut to 16. That gives 200 * 16 / 100 = 32, less half the bar's
    // width: -68.
    EXPECT_FLOAT_EQ(StarMarkX(200, 500, 3000), 200 * 16 / 100.0f - 100);  // 16 %, not 16.7
    EXPECT_FLOAT_EQ(StarMarkX(200, 1500, 3000), 0);
    // A top threshold of zero puts the mark at the left end instead of dividing by zero.
    EXPECT_FLOAT_EQ(StarMarkX(200, 500, 0), -100);
}

TEST(Counter_, PrintsTheBoardByItsObjectsName) {
    Board b;
    b.Score = 1234;
    b.Limit = 4;
    b.targetBlocks = 7;
    b.star1 = 500;
    b.ingrCountTarget[0] = 2;
    b.ingredientCountNoTarget[0] = 5;
    bool red = false;
    EXPECT_EQ(Counter_::TextFor("Score", b, true), "1234");
    EXPECT_EQ(Counter_::TextFor("Energy Limit", b, true, &red), "4");
    EXPECT_TRUE(red);
    EXPECT_EQ(Counter_::TextFor("TargetBlocks", b, true), "x7");
    EXPECT_EQ(Counter_::TextFor("TargetScore", b, true), "500");
    // The same object name reads from one of two lists: this flag picks the no-target count 5, and
    // without it the target count 2 is shown.
    b.ingredientModeNoTarget = true;
    EXPECT_EQ(Counter_::TextFor("TargetIngr1", b, true), "x5");
    b.ingredientModeNoTarget = false;
    EXPECT_EQ(Counter_::TextFor("TargetIngr1", b, true), "x2");
    // A name with no matching entry gives empty text rather than a failure.
    EXPECT_EQ(Counter_::TextFor("TargetIngr9", b, true), "");
    EXPECT_EQ(Counter_::TextFor("Something Else", b, true), "");
}

}  // namespace
