/*
 * Pins down the life of a single tween: how it ends, how it is found by id or target, which clock
 * it follows, how it loops and what happens when its callbacks throw or kill. Tweens write into
 * local Value objects through setters that hold their address, so table-driven tests clear the
 * shared manager before each case. An ended tween is freed by the manager during an update, so a
 * plain reference is good only up to that point. Tests that look later hold a Handle instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TargetTween.h"
#include "engine/tween/Tweens.h"
#include "TweenTestSupport.h"

using namespace engine;
using tweentest::Prop;
using tweentest::Value;

namespace {

class TweenTest : public tweentest::TweenFixture {};

// One way of ending a tween and what must follow from it. The lambdas capture nothing, which lets
// them be stored as plain function pointers.
struct EndCase {
    const char* name;
    void (*act)(Tween&);
    float value;  // after the act, halfway through a 0 -> 10 tween
    int completes;
    int kills;
};

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    const EndCase cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 5, 0, 1},
        {"Complete", [](Tween& t) { t.Complete(); }, 10, 1, 1},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, 10, 1, 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Clear();
        Value v;
        std::vector<std::string> events;
        Tween& t = v.To(10, 1).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
            events.push_back("kill");
        });
        Run(0.5f);
        EXPECT_FLOAT_EQ(v.value, 5);
        c.act(t);
        // Asked before the next Run, because that update may free the ended tween and leave the
        // reference dangling.
        EXPECT_FALSE(t.IsActive());
        // Half a second more would carry a live tween from 5 to 10, so a value still at 5 shows
        // that Kill really stopped it.
        Run(0.5f);
        EXPECT_FLOAT_EQ(v.value, c.value);
        EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), c.completes);
        EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), c.kills);
        if (c.completes) {
            EXPECT_EQ(events.front(), "complete");
        }
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, CompleteWithoutAutoKillKeepsTheTweenForARestart) {
    Value v;
    int kills = 0;
    Tween& t = v.To(10, 1).SetAutoKill(false).OnKill([&] { ++kills; });
    // Twice the duration, so the tween has surely ended. With auto kill off it stays active but no
    // longer plays, and OnKill is not called.
    Run(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(kills, 0);
    t.Restart();
    // Restart writes the start value at once; no update has run in between.
    EXPECT_FLOAT_EQ(v.value, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v.value, 5);
}

TEST_F(TweenTest, KillByIdTargetAndAllExceptTheListed) {
    Prop panel, counter;
    Value a, b, c, d, e, f;
    a.To(1, 1).SetId("global");
    b.To(1, 1).SetId("tooltip");
    c.To(1, 1).SetId(7);
    d.To(1, 1).SetTarget(&panel);
    // The object's handle is used as an id here, while the line above sets a target. Both are
    // later found through the same kind of key.
    e.To(1, 1).SetId(ObjectHandle(&counter));
    f.To(1, 1);

    EXPECT_TRUE(Tweens::IsTweening(panel.GetHandleId()));
    EXPECT_TRUE(Tweens::IsTweening(counter.GetHandleId()));
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill(TweenId{}), 0) << "tweens without an id are not matched by an empty id";

    // a is kept by its name, d by its target and e by its handle id. That leaves b, c and f, so a
    // tween with no id at all is killed too.
    EXPECT_EQ(Tweens::KillAllExcept({"global", panel.GetHandleId(), counter.GetHandleId()}), 3);
    EXPECT_TRUE(Tweens::IsTweening("global"));
    EXPECT_FALSE(Tweens::IsTweening("tooltip"));
    EXPECT_FALSE(Tweens::IsTweening(7));
    EXPECT_TRUE(Tweens::IsTweening(panel.GetHandleId()));
    EXPECT_TRUE(Tweens::IsTweening(counter.GetHandleId()));

    EXPECT_EQ(Tweens::KillTarget(&panel), 1);
    EXPECT_EQ(Tweens::Kill(counter.GetHandleId()), 1);
    EXPECT_EQ(Tweens::Complete("global"), 1);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, RestartedDelayedCallDebouncesToOneCallHalfASecondAfterTheLastRequest) {
    // The frame loop passes 0 as scaled time while the game is paused; the
    // delayed call runs on unscaled time and must not care.
    for (float scaled : {0.1f, 0.0f}) {
        SCOPED_TRACE(scaled);
        Tweens::Clear();
        std::vector<float> calls;
        float now = 0;
        auto request = [&] {
            // Drops the call still pending under this id, so that only the latest request can
            // fire.
            Tweens::Kill("global");
            Tweens::DelayedCall(0.5f, [&] { calls.push_back(now); }).SetId("global");
        };
        // Requests come at the start of a frame; `now` is the time the
        // frame's update brings the clock to.
        for (int frame = 0; frame <= 20; ++frame) {
            // The last request comes at 0.6 s, so its call is due at 1.1 s, in the update of frame
            // 10. The loop goes on to 2.1 s so that a stray second call would be seen.
            if (frame == 0 || frame == 3 || frame == 6) request();
            now = static_cast<float>(frame + 1) * 0.1f;
            Tweens::Update(scaled, 0.1f);
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0], 1.1f, 1e-4f);
    }
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    Value scaled, unscaled;
    scaled.To(1, 1);
    unscaled.To(1, 1).SetUpdate(true);
    for (int i = 0; i < 10; ++i) Tweens::Update(0.0f, 0.1f);
    EXPECT_FLOAT_EQ(scaled.value, 0);
    // The value alone would not tell a stopped tween from one that keeps writing 0.
    EXPECT_EQ(scaled.writes, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "in a sequence" : "alone");
        Tweens::Clear();
        LogCapture capture;
        auto prop = std::make_unique<Prop>();
        int writes = 0, callbacks = 0;
        Tween& t = TweenOn(*prop, &Prop::Alpha, [&](Prop& p, float a) { p.SetAlpha(a); ++writes; }, 0.0f, 1.0f)
                       .OnComplete([&] { ++callbacks; })
                       .OnKill([&] { ++callbacks; });
        // The tween is freed later in the test, so its end can only be asked through a handle.
        Handle<Tween> handle(&t);
        if (nested) Tweens::CreateSequence().Append(t).OnComplete([&] { ++callbacks; });
        Run(0.3f);
        const int writesBefore = writes;
        EXPECT_GT(writesBefore, 0);
        // The target goes away in mid-tween. From here on the setter would receive a dead object,
        // so the write count must stay where it is, and neither OnComplete nor OnKill may run.
        prop.reset();
        Run(2);
        EXPECT_EQ(writes, writesBefore);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        EXPECT_FALSE(handle.IsAlive()) << "freed once it has ended";
        EXPECT_TRUE(capture.Messages().empty());
    }
}

// One place where game code can throw. The text is both the trace label and the exact log entry
// expected. A null arm marks the setter case, which needs a tween of its own because the setter is
// given at creation.
struct ThrowCase {
    const char* where;
    void (*arm)(Tween&, Value&);
};

TEST_F(TweenTest, AnExceptionIsLoggedAndEndsOnlyTheThrowingTween) {
    const ThrowCase cases[] = {
        {"[Tween] OnStart threw: boom", [](Tween& t, Value&) { t.OnStart([] { throw std::runtime_error("boom"); }); }},
        {"[Tween] OnUpdate threw: boom", [](Tween& t, Value&) { t.OnUpdate([] { throw std::runtime_error("boom"); }); }},
        {"[Tween] OnComplete threw: boom",
         [](Tween& t, Value&) { t.OnComplete([] { throw std::runtime_error("boom"); }); }},
        {"[Tween] setter threw: boom", nullptr},
    };
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.where);
        Tweens::Clear();
        LogCapture capture;
        Value before, after;
        int otherCompletes = 0;
        // One healthy tween is made before the thrower and one after it, so an exception that cut
        // the update short would leave at least one of them unfinished.
        before.To(1, 0.3f).OnComplete([&] { ++otherCompletes; });
        Value thrown;
        Tween* thrower;
        if (c.arm) {
            thrower = &thrown.To(1, 0.3f);
            c.arm(*thrower, thrown);
        } else {
            thrower = &Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1.0f, 0.3f);
        }
        int throwerKills = 0;
        thrower->OnKill([&] { ++throwerKills; });
        after.To(1, 0.3f).OnComplete([&] { ++otherCompletes; });

        EXPECT_NO_THROW(Run(1));
        // Exactly one entry is allowed. A throwing OnUpdate that stayed alive would log again on
        // the following frames.
        EXPECT_EQ(capture.Texts(LogType::Exception), std::vector<std::string>{c.where});
        EXPECT_EQ(otherCompletes, 2);
        EXPECT_FLOAT_EQ(before.value, 1);
        EXPECT_FLOAT_EQ(after.value, 1);
        EXPECT_EQ(throwerKills, 0) << "no more game code runs for a broken tween";
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    Value a, b, c;
    int kills = 0;
    // The tween kills itself from inside its own update, so the manager must not touch it as if it
    // were still running once the callback returns.
    Tween& self = a.To(1, 1).OnUpdate([&] { Tweens::Kill("self"); }).SetId("self").OnKill([&] { ++kills; });
    b.To(1, 0.2f).OnComplete([&] { Tweens::KillAll(); });
    // Clear is called from an OnKill that itself runs inside KillAll, which was called from b's
    // OnComplete: three levels deep within one update.
    c.To(1, 1).OnKill([&] { ++kills; Tweens::Clear(); });
    Handle<Tween> selfHandle(&self);
    Tweens::Update(0.1f, 0.1f);
    EXPECT_FALSE(selfHandle.IsAlive());
    EXPECT_EQ(kills, 1);
    // b reaches its 0.2 s here and kills c before c has had its turn, so c keeps the 0.1 from the
    // first update.
    Tweens::Update(0.1f, 0.1f);
    EXPECT_EQ(kills, 2);
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_FLOAT_EQ(c.value, 0.1f) << "killed before its second frame";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartOnTheNext) {
    Value first, second;
    first.To(1, 0.1f).OnComplete([&] { second.To(1, 0.2f); });
    // The new tween is added while this update is still running and must not be advanced by it.
    // The next update then takes it to 0.1 / 0.2 = 0.5.
    Tweens::Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(first.value, 1);
    EXPECT_EQ(second.writes, 0);
    Tweens::Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(second.value, 0.5f);
}

TEST_F(TweenTest, DelayRelativeAndDefaultEase) {
    Value v;
    v.value = 2;
    int starts = 0;
    // Relative makes 3 an offset from the start value: the tween goes from 2 to 5 and passes 3.5
    // halfway. The delay of 0.5 s comes first, and nothing is written until it is over.
    v.To(3, 1).SetDelay(0.5f).SetRelative().OnStart([&] { ++starts; });
    Run(0.5f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(v.writes, 0);
    Run(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(v.value, 3.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v.value, 5);

    Value eased;
    // Value::To would set a linear ease, so the tween is made directly to get the default ease
    // that the fixture set.
    Tweens::To<float>(eased.Get(), eased.Set(), 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(eased.value, Evaluate(Ease::OutQuad, 0.5f));
}

struct LoopCase {
    LoopType type;
    std::vector<float> midLoops;  // value 0.3 s into each 1 s loop of a 0 -> 1 tween
    float end;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {LoopType::Restart, {0.3f, 0.3f, 0.3f}, 1},
        {LoopType::Yoyo, {0.3f, 0.7f, 0.3f}, 1},
        {LoopType::Incremental, {0.3f, 1.3f, 2.3f}, 3},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Tweens::Clear();
        Value v;
        int steps = 0, completes = 0;
        v.To(1, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        Run(0.3f);
        // Samples fall at 0.3, 1.3 and 2.3 s, and the last Run goes to 3.3 s, past the end of the
        // third loop. In the second loop Yoyo reads 1 - 0.3 = 0.7, while Incremental reads 1 +
        // 0.3.
        for (std::size_t i = 0; i < c.midLoops.size(); ++i) {
            EXPECT_NEAR(v.value, c.midLoops[i], 1e-4f) << i;
            Run(1);
        }
        EXPECT_FLOAT_EQ(v.value, c.end);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, CompleteEndsAnEndlessLoopOnItsEndValue) {
    Value v;
    int completes = 0;
    Tween& t = v.To(1, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // After 101 whole loops the tween is 0.3 s into a backward one, at 1 - 0.3 = 0.7. The wider
    // tolerance leaves room for the rounding of over a thousand added steps.
    Run(101.3f);  // loop 101 goes back
    EXPECT_NEAR(v.value, 0.7f, 1e-3f);
    t.Complete();
    // Complete lands on the tween's end value, although the backward loop in progress was heading
    // for 0.
    EXPECT_FLOAT_EQ(v.value, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PausedTweensWaitAndTweenHandlesGoNullWhenFreed) {
    Value v;
    Tween& t = v.To(1, 1);
    Handle<Tween> handle(&t);
    Run(0.2f);
    t.Pause();
    Run(1);
    EXPECT_FLOAT_EQ(v.value, 0.2f);
    t.Play();
    // 0.8 s were left when the tween was paused, so one more second finishes it and frees it.
    Run(1);
    EXPECT_FLOAT_EQ(v.value, 1);
    EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
