#include <gtest/gtest.h>

#include "match_three/kit/KitLives.h"

using namespace match_three;

namespace {

class KitLives : public ::testing::Test {
protected:
    void SetUp() override { InitScript::ResetForTests(); }
    void TearDown() override { InitScript::ResetForTests(); }
    LifeRefill refill;
};

TEST_F(KitLives, CapAndSpending) {
    InitScript::Lifes = 9;
    EXPECT_EQ(InitScript::GetLife(), 5);
    EXPECT_EQ(InitScript::Lifes, 5);  // the cap is stored
    InitScript::Lifes = 0;
    InitScript::SpendLife(1);
    EXPECT_EQ(InitScript::Lifes, 0);
    InitScript::Lifes = 1;
    InitScript::SpendLife(3);
    EXPECT_EQ(InitScript::Lifes, -2);
    InitScript::AddLife(10);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(InitScript::GetLevelKey(7), "Level.007.StarsCount");
}

TEST_F(KitLives, TimeAwayFillsOrCountsOnce) {
    InitScript::Lifes = 1;
    EXPECT_FALSE(refill.CheckPassedTime(960.0 * 4 + 1));
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(refill.CountdownText(), "   Full");

    // One and a half refills with two lives missing: one life, then a full
    // fresh countdown.
    InitScript::Lifes = 3;
    InitScript::RestLifeTimer = 0;
    EXPECT_TRUE(refill.CheckPassedTime(960.0 * 1.5));
    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 960);
    EXPECT_EQ(refill.CountdownText(), "16:00");
}

TEST_F(KitLives, CountdownTexts) {
    InitScript::Lifes = 2;
    InitScript::RestLifeTimer = 959.5f;
    EXPECT_EQ(refill.CountdownText(), "15:59");
    refill.hours = 1;
    InitScript::RestLifeTimer = 3725;
    EXPECT_EQ(refill.CountdownText(), "01:02:05");
    // A frame step counts down; at a second or less a life comes.
    refill.hours = 0;
    InitScript::RestLifeTimer = 1.5f;
    refill.TimeCount(0.5f);
    EXPECT_EQ(InitScript::Lifes, 3);
}

}  // namespace
