/*
 * Checks a timer that moves a slider's value with game time and raises an event at either end.
 * Make gives the timer its slider and counts both events in fixture fields. The tests then run the
 * timer, hold it by stopping it, by time scale, by a dialogue or by the curtain, and compare the
 * value before and after.
 */
#include "WidgetFixture.h"
#include "ui/widgets/GameTimerController.h"

using Quillmoth::UI::GameTimerController;

class TimerTest : public WidgetTest {
protected:
    GameTimerController* Make(float min, float max, float value) {
        engine::GameObject* o = Rect("Timer", {300, 30});
        auto* slider = o->AddComponent<engine::Slider>();
        slider->minValue = min;
        slider->maxValue = max;
        slider->SetValue(value, false);
        auto* t = o->AddComponent<GameTimerController>();
        t->slider = slider;
        t->TimerFullEvent.Subscribe([this] { ++full; });
        t->TimerEmptyEvent.Subscribe([this] { ++empty; emptyFrame = engine::Time::frameCount; });
        return t;
    }
    int full = 0, empty = 0, emptyFrame = -1;
};

TEST_F(TimerTest, CountsDownOnGameTimeAndReportsTheEndOnce) {
    GameTimerController* t = Make(0, 60, 60);
    // A scale of -1 takes off one unit a second, so 30 s bring 60 down to 30.
    t->SetTimeScale(-1);
    Seconds(2);
    EXPECT_FLOAT_EQ(t->getValue(), 60);  // starts paused
    t->StartTimer();
    Seconds(30);
    EXPECT_NEAR(t->getValue(), 30, 0.05f);
    engine::Time::timeScale = 0;
    Seconds(5);
    EXPECT_NEAR(t->getValue(), 30, 0.05f);
    engine::Time::timeScale = 1;
    int lastFrameAbove = -1;
    // The frame limit makes a timer that never reaches 0 fail the test instead of hanging it.
    // lastFrameAbove ends as the last frame that began a step above 0, so the event must belong to
    // the very next frame.
    for (int i = 0; i < 60 * 32 && t->getValue() > 0; ++i) {
        lastFrameAbove = engine::Time::frameCount;
        Frames(1);
    }
    EXPECT_EQ(t->getValue(), 0);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(emptyFrame, lastFrameAbove + 1);
    Seconds(3);
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(full, 0);
}

TEST_F(TimerTest, HoldsWhileADialogueShowsOrTheCurtainIsDown) {
    GameTimerController* t = Make(0, 100, 0);
    // Two units a second: 2 after the first second, and 4 once both holds are over, with no new
    // StartTimer call.
    t->setRatio(2);
    t->StartTimer();
    Seconds(1);
    EXPECT_NEAR(t->getValue(), 2, 0.01f);
    dialogueShowing = true;
    Seconds(1);
    EXPECT_NEAR(t->getValue(), 2, 0.01f);
    dialogueShowing = false;
    curtainOpen = false;
    Seconds(1);
    EXPECT_NEAR(t->getValue(), 2, 0.01f);
    curtainOpen = true;
    Seconds(1);
    EXPECT_NEAR(t->getValue(), 4, 0.01f);
    t->StopTimer();
    Seconds(1);
    EXPECT_NEAR(t->getValue(), 4, 0.01f);
}

TEST_F(TimerTest, SetValueChecksTheEndsAndTheBoundsDoNot) {
    GameTimerController* t = Make(0, 10, 10);
    // The value is 10 already, yet setting it again still reports the full end, and does so on
    // each call.
    t->setValue(10);
    EXPECT_EQ(full, 1);
    t->setValue(10);
    EXPECT_EQ(full, 2);
    t->setMaxValue(20);
    // Raising the minimum to 10 puts the unchanged value at the bottom. The timer then reads as
    // empty without an event.
    t->setMinValue(10);
    EXPECT_EQ(full, 2);
    EXPECT_EQ(empty, 0);
    EXPECT_TRUE(t->IsTimerEmpty());
    EXPECT_FALSE(t->IsTimerFull());
    t->AddTime(-5);  // already at the bottom: nothing changes, nothing is raised
    EXPECT_EQ(empty, 0);
    // 10 + 4 = 14, and (14 - 10) / (20 - 10) = 0.4.
    t->AddTime(4);
    EXPECT_FLOAT_EQ(t->getNormalizedValue(), 0.4f);
    // A stored NaN would spread through every later sum, so it must leave 14 in place.
    t->AddTime(NAN);
    EXPECT_FLOAT_EQ(t->getValue(), 14);
}

TEST_F(TimerTest, AnEmptyRangeReadsAsZeroNotNaN) {
    // Value less minimum over the range would be 0 / 0 here.
    GameTimerController* t = Make(5, 5, 5);
    EXPECT_EQ(t->getNormalizedValue(), 0);
    // No slider is ever set, so each call must cope without one.
    GameTimerController unbound;
    EXPECT_EQ(unbound.getNormalizedValue(), 0);
    unbound.AddTime(1);
    EXPECT_FALSE(unbound.IsTimerFull());
}
