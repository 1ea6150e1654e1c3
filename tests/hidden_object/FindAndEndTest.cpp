/*
 * Tests what happens from a click to the end of a level. A find is turned into money now, money on
 * completion and a sign that the customer pays at once. Wrong clicks build up to a penalty, and
 * the tally of a round becomes its results and achievement counts. The tally is one object changed
 * step by step, so later checks depend on the values set before them.
 */
#include "hidden_object/rules/HOFindRules.h"
#include "hidden_object/rules/HOLevelEnd.h"
#include "tests/hidden_object/HORulesFixture.h"

namespace {

using FindAndEnd = HORulesTest;

TEST_F(FindAndEnd, WhatAFindPaysPerMode) {
    struct Case {
        const char* what;
        HOObjectType type;
        HOFindContext context;
        float atFind, atComplete;
        bool customerPaysNow;
    };
    // The last number of a context is the amount at stake. Memory and the item hunt pay it at the
    // find; classic, one by one and express leave atFind at 0, the latter two having the customer
    // pay now. A coin adds 3 on completion, a logo does not. In the flash rows the second flag
    // decides: set, the find pays nothing; clear, it pays the 5.
    const Case cases[] = {
        {"classic object", HOObjectType::Normal, {HOGameMode::Classic, false, false, true, false, 4}, 0, 0, false},
        {"classic coin", HOObjectType::Coin, {HOGameMode::Classic, false, false, true, false, 4}, 0, 3, false},
        {"one by one", HOObjectType::Normal, {HOGameMode::Classic, true, false, true, false, 6}, 0, 0, true},
        {"express", HOObjectType::Normal, {HOGameMode::Express, false, false, true, false, 6}, 0, 0, true},
        {"memory", HOObjectType::Normal, {HOGameMode::Memory, false, true, true, false, 40}, 40, 0, true},
        {"memory extras", HOObjectType::Normal, {HOGameMode::Memory, false, true, true, true, 40}, 40, 0, false},
        {"hunt object", HOObjectType::Normal, {HOGameMode::ItemHunt, false, false, true, false, 18}, 18, 0, false},
        {"hunt coin", HOObjectType::Coin, {HOGameMode::ItemHunt, false, false, true, false, 18}, 18, 3, false},
        {"hunt logo", HOObjectType::Logo, {HOGameMode::ItemHunt, false, false, true, false, 18}, 18, 0, false},
        {"flash", HOObjectType::Normal, {HOGameMode::MemoryFlash, false, true, false, false, 5}, 0, 0, false},
        {"flash unchested", HOObjectType::Normal, {HOGameMode::MemoryFlash, false, false, false, false, 5}, 5, 0, false},
    };
    for (const Case& c : cases) {
        HOFindPay pay = HOFindRules::PayFor(c.type, c.context);
        EXPECT_FLOAT_EQ(pay.atFind, c.atFind) << c.what;
        EXPECT_FLOAT_EQ(pay.atComplete, c.atComplete) << c.what;
        EXPECT_EQ(pay.customerPaysNow, c.customerPaysNow) << c.what;
    }
}

TEST_F(FindAndEnd, TenWrongClicksInARowShowThePenalty) {
    HOPenaltyCounter counter;
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(counter.WrongClick(false));
    // A correct click breaks the row, so the nine misses before it do not count towards the ten.
    counter.CorrectClick();
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(counter.WrongClick(false));
    EXPECT_TRUE(counter.WrongClick(false));
    EXPECT_EQ(counter.penaltyCounter, 0);
    for (int i = 0; i < 9; ++i) counter.WrongClick(false);
    // This is the tenth miss in a row, but the penalty waits while the line shows and comes with
    // the next wrong click.
    EXPECT_FALSE(counter.WrongClick(true));  // a dialogue line is showing
    EXPECT_TRUE(counter.WrongClick(false));
    // Misses are counted for the whole round, across correct clicks, penalties and dialogue: 9 + 9
    // + 1 + 9 + 1 + 1 = 30.
    EXPECT_EQ(counter.missClicks, 30);
}

TEST_F(FindAndEnd, LevelEndedAccounting) {
    HORoundTally tally;
    tally.mode = HOGameMode::Classic;
    tally.listedCount = 12;
    tally.customersServed = 11;
    tally.itemsFound = 12;
    tally.timeLeft = 42.9f;
    tally.numberOfCoinsShowed = 2;
    tally.coinScatteredFound = 1;
    tally.quillmothLogoFound = 1;
    tally.moneyGot = 180.5;
    tally.moneyGotFromCoins = 3;
    tally.zoomUsed = true;
    auto data = HOLevelEnd::Results(tally);
    EXPECT_EQ(data.custServed, 11);
    EXPECT_EQ(data.goalTarget, 12);
    EXPECT_EQ(data.satisfaction, 0);
    EXPECT_DOUBLE_EQ(data.timeBonus, 17);
    EXPECT_EQ(data.totalCoinsScattered, 2);
    EXPECT_DOUBLE_EQ(data.moneyGot, 180.5);
    EXPECT_DOUBLE_EQ(data.moneyFromItem, 3);
    EXPECT_TRUE(data.zoomUsed);
    EXPECT_FALSE(data.decorOnly);
    auto counts = HOLevelEnd::Achievements(tally);
    EXPECT_EQ(counts.merchant, 11);
    EXPECT_EQ(counts.excellentService, 11);
    EXPECT_EQ(counts.coinHunter, 1);

    // Each of the next three checks spoils one condition for the time bonus and restores it
    // afterwards, so that a zero has a single cause: express mode, one by one play, or a clock
    // below zero.
    tally.mode = HOGameMode::Express;
    EXPECT_DOUBLE_EQ(HOLevelEnd::Results(tally).timeBonus, 0);
    tally.mode = HOGameMode::Classic;
    tally.oneByOneMode = true;
    EXPECT_DOUBLE_EQ(HOLevelEnd::Results(tally).timeBonus, 0);
    tally.oneByOneMode = false;
    tally.timeLeft = -3;
    EXPECT_DOUBLE_EQ(HOLevelEnd::Results(tally).timeBonus, 0);

    // One customer wanted everything: the goal is one and the merchant counts objects.
    tally.allItemsTo1Customer = true;
    tally.customersServed = 1;
    EXPECT_EQ(HOLevelEnd::Results(tally).goalTarget, 1);
    EXPECT_EQ(HOLevelEnd::Achievements(tally).merchant, 12);

    // Nobody served means an average of 0 and no division by zero, even with satisfaction on the
    // tally.
    tally.customersServed = 0;
    tally.totalSatisfaction = 50;
    EXPECT_FLOAT_EQ(HOLevelEnd::AverageSatisfaction(tally), 0);
    tally.customersServed = 2;
    tally.totalSatisfaction = 175;
    // 175 / 2 = 87.5 is cut to 87, not rounded up.
    EXPECT_EQ(HOLevelEnd::Results(tally).satisfaction, 87);

    EXPECT_TRUE(HOLevelEnd::GoesStraightToDecor(true, 0));
    // The flag alone is not enough: the number beside it has to be 0, and -1 does not qualify.
    EXPECT_FALSE(HOLevelEnd::GoesStraightToDecor(true, -1));
    EXPECT_FALSE(HOLevelEnd::GoesStraightToDecor(false, 0));
}

}  // namespace
