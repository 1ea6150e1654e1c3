// The rules under the level's kit display: the fill gauge, what a press on
// a booster does and what the energy boosters give, the limit's icon.
#include <gtest/gtest.h>

#include <limits>

#include "match_three/kit/FillGauge.h"
#include "match_three/scene/BoostRules.h"
#include "match_three/scene/MovesLabel.h"

using namespace match_three;
using Event = FillGauge::Event;

namespace {

// AddValue reports an event when the fill arrives at an end, not while it stays there. With a
// maximum of 4 the value goes 0, 1, 3, then 3 + 5 is cut to 4 and reports Full; one more changes
// nothing, and -10 is cut to 0 and reports Empty.
TEST(FillGauge, FillsOnlyForItsKindAndReportsFullOnceItGetsThere) {
    FillGauge g;
    g.type = HintRefillType::M3NormalChip;
    g.SetMaxValue(4);
    EXPECT_EQ(g.AddValue(HintRefillType::M3Bomb, 3), Event::None);
    EXPECT_FLOAT_EQ(g.Fill(), 0);
    EXPECT_EQ(g.AddValue(HintRefillType::M3NormalChip, 1), Event::None);
    EXPECT_FLOAT_EQ(g.GetValue(), 1);
    EXPECT_EQ(g.AddValue(HintRefillType::M3NormalChip, 2), Event::None);
    EXPECT_EQ(g.AddValue(HintRefillType::M3NormalChip, 5), Event::Full) << "clamped at full";
    EXPECT_FLOAT_EQ(g.Fill(), 1);
    EXPECT_TRUE(g.IsFull());
    // Already full: the fill does not move, so no second event.
    EXPECT_EQ(g.AddValue(HintRefillType::M3NormalChip, 1), Event::None);
    EXPECT_EQ(g.AddValue(HintRefillType::M3NormalChip, -10), Event::Empty);
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_FLOAT_EQ(g.Fill(), 0);
}

// Unlike AddValue, SetValue reports the end it stands on even when the value did not change.
// Callers can therefore use it to bring a display into its starting state.
TEST(FillGauge, SetValueAlwaysReportsWhereItStands) {
    FillGauge g;
    g.SetMaxValue(10);
    EXPECT_EQ(g.SetValue(0), Event::Empty) << "empty again still tells";
    EXPECT_EQ(g.SetValue(5), Event::None);
    EXPECT_FLOAT_EQ(g.GetValue(), 5);
    EXPECT_EQ(g.SetValue(12), Event::Full);
    EXPECT_FLOAT_EQ(g.GetValue(), 10);
    EXPECT_EQ(g.CheckForEvent(), Event::Full);
    // The argument is scaled against the maximum of 10 and has nothing to do with the current
    // value: 2.5 gives 0.25, and anything below zero gives 0.
    EXPECT_FLOAT_EQ(g.GetNormalizedValue(2.5f), 0.25f);
    EXPECT_FLOAT_EQ(g.GetNormalizedValue(-3), 0);
}

TEST(FillGauge, WithoutRoomOrWithABrokenValueItStaysInRange) {
    FillGauge g;
    // A maximum of 0 would mean dividing by zero. The result is still pinned to the range: 0 reads
    // as empty and anything above it as full.
    g.SetMaxValue(0);
    EXPECT_FLOAT_EQ(g.GetNormalizedValue(0), 0);
    EXPECT_FLOAT_EQ(g.GetNormalizedValue(1), 1);
    // Uses the gauge's own kind, so that the amount is not ignored.
    EXPECT_EQ(g.AddValue(g.type, 1), Event::Full);
    g.SetMaxValue(5);
    // Comparisons with NaN are false, so it can slip through an ordinary clamp. It has to end as
    // 0, or the fill would stay broken for every later addition.
    EXPECT_EQ(g.SetValue(std::numeric_limits<float>::quiet_NaN()), Event::Empty);
    EXPECT_FLOAT_EQ(g.Fill(), 0);
}

TEST(BoostPress, EachKindByTheBoardsState) {
    // The state is filled in by position: playing, already checked, the level's one use spent,
    // stock, board busy. The order of the rules matters: a spent ExtraMoves gives its message even
    // with stock 0, and a checked Hand is unchecked instead of activated again. The kinds that set
    // a counter ignore a busy board but still need stock.
    struct Case {
        BoostType type;
        BoostPressState state;
        BoostPress expected;
    } cases[] = {
        {BoostType::Hand, {true, false, false, 3, false}, BoostPress::Activate},
        {BoostType::Hand, {true, true, false, 3, false}, BoostPress::Uncheck},
        {BoostType::Hand, {false, false, false, 3, false}, BoostPress::Nothing},   // not playing
        {BoostType::Hand, {true, false, false, 0, false}, BoostPress::Nothing},    // stock 0
        {BoostType::Hand, {true, false, false, 3, true}, BoostPress::Nothing},     // board busy
        {BoostType::Bomb, {true, false, false, 1, false}, BoostPress::Activate},
        {BoostType::Colorful_bomb_select, {true, false, false, 1, false}, BoostPress::Activate},
        {BoostType::ExtraMoves, {true, false, false, 1, false}, BoostPress::Activate},
        {BoostType::ExtraMoves, {true, false, true, 1, false}, BoostPress::OncePerLevelInfo},
        {BoostType::ExtraMoves, {true, false, true, 0, false}, BoostPress::OncePerLevelInfo},  // before the stock
        {BoostType::ExtraTime, {true, false, true, 1, false}, BoostPress::Activate},
        {BoostType::Random_color, {true, false, false, 1, false}, BoostPress::Shuffle},
        {BoostType::Random_color, {true, false, false, 1, true}, BoostPress::Nothing},
        {BoostType::Packages, {true, false, false, 1, true}, BoostPress::SetCounter},  // busy or not
        {BoostType::Stripes, {true, false, false, 1, false}, BoostPress::SetCounter},
        {BoostType::Colorful_bomb, {true, false, false, 0, false}, BoostPress::Nothing},
    };
    for (const Case& c : cases) {
        // Adds the kind's number to a failure message, since the loop would otherwise not tell
        // which row failed.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DecideBoostPress(c.type, c.state), c.expected);
    }
    EXPECT_EQ(BoostCounterValue(BoostType::Packages), 5);
    EXPECT_EQ(BoostCounterValue(BoostType::Stripes), 5);
    EXPECT_EQ(BoostCounterValue(BoostType::Colorful_bomb), 1);
    // A kind that sets no counter gives 0.
    EXPECT_EQ(BoostCounterValue(BoostType::Hand), 0);
}

TEST(EnergyBoost, TwentyMovesOnceOrThirtySecondsAgain) {
    const EnergyGrant moves = EnergyBoostGrant(LIMIT::MOVES);
    EXPECT_EQ(moves.limitAdded, 20);
    EXPECT_TRUE(moves.showsText);
    // This links to the spent flag in the table above: extra moves use up the level's one grant,
    // while extra time does not and so can be activated again.
    EXPECT_TRUE(moves.usesTheLevelsOne);
    const EnergyGrant time = EnergyBoostGrant(LIMIT::TIME);
    EXPECT_EQ(time.limitAdded, 30);
    EXPECT_FALSE(time.usesTheLevelsOne);
    EXPECT_TRUE(IsEnergyBoost(BoostType::ExtraMoves));
    EXPECT_TRUE(IsEnergyBoost(BoostType::ExtraTime));
    EXPECT_FALSE(IsEnergyBoost(BoostType::Hand));
}

TEST(MovesLabel, FootstepsForMovesHourglassForTime) {
    // The second argument is how many pictures are available. Index 1 needs two of them, and -1
    // tells the caller to leave the picture alone.
    EXPECT_EQ(MovesLabelIndex(LIMIT::MOVES, 2), 0);
    EXPECT_EQ(MovesLabelIndex(LIMIT::TIME, 2), 1);
    EXPECT_EQ(MovesLabelIndex(LIMIT::TIME, 1), -1) << "no time picture: the picture stays";
    EXPECT_EQ(MovesLabelIndex(LIMIT::MOVES, 0), -1);
}

}  // namespace
