/*
 * Builds sequences out of nested tweens, intervals and callbacks, then checks event order,
 * looping, delays, killing and which tweens may be added. Callbacks made by Note append names to a
 * shared list, so the order of that list is the order of firing. The nested tweens write into
 * members of the fixture, which must be reset together with the list when a test builds a second
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "TweenTestSupport.h"

using namespace engine;
using tweentest::Value;

namespace {

class TweenSequenceTest : public tweentest::TweenFixture {
protected:
    std::vector<std::string> events;
    Value a, b, c;

    Tween::Callback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    // a: 0-1 s, callback at 1 s, b: 1-2 s with c joined, callback at 2 s.
    Sequence& Build() {
        return Tweens::CreateSequence()
            .Append(a.To(1, 1).OnStart(Note("a start")).OnComplete(Note("a done")))
            .AppendCallback(Note("cb1"))
            .Append(b.To(1, 1).OnStart(Note("b start")).OnComplete(Note("b done")))
            .Join(c.To(1, 0.5f).OnComplete(Note("c done")))
            .AppendCallback(Note("cb2"));
    }
};

TEST_F(TweenSequenceTest, CallbacksAndNestedTweensFireInTimeOrderWhateverTheFrameSize) {
    // c is joined to b at 1 s but lasts only 0.5 s, so it is done at 1.5 s, ahead of b at 2 s.
    const std::vector<std::string> expected = {"a start", "a done", "cb1",  "b start",
                                               "c done",  "b done", "cb2", "sequence done"};
    for (float frame : {0.05f, 0.3f, 10.0f}) {
        SCOPED_TRACE(frame);
        Tweens::Clear();
        events.clear();
        a = b = c = Value{};
        Sequence& s = Build();
        s.OnComplete(Note("sequence done"));
        EXPECT_FLOAT_EQ(s.Duration(), 2);
        EXPECT_EQ(Tweens::ActiveCount(), 1) << "the nested tweens belong to the sequence";
        // With a frame of 10 s this is one update, which has to deliver all eight events in order
        // by itself.
        Run(2.5f, frame);
        EXPECT_EQ(events, expected);
        EXPECT_FLOAT_EQ(a.value, 1);
        EXPECT_FLOAT_EQ(b.value, 1);
        EXPECT_FLOAT_EQ(c.value, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(TweenSequenceTest, RestartLoopsReplayEverythingAndYoyoPlaysBack) {
    Sequence& s = Build();
    s.SetLoops(2).OnStepComplete(Note("step"));
    // 3.5 s is 1.5 s into the second loop: a is finished and b is halfway. cb1 has fired at 1 s
    // and 3 s, the step only at 2 s.
    Run(3.5f);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_NEAR(b.value, 0.5f, 1e-4f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "cb1"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "step"), 1);

    Tweens::Clear();
    a = b = c = Value{};
    Build().SetLoops(2, LoopType::Yoyo);
    // The second loop runs backwards, so 0.5 s into it the sequence stands at 2 - 0.5 = 1.5 s,
    // with b at half again.
    Run(2.5f);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_NEAR(b.value, 0.5f, 1e-4f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(a.value, 0);
    EXPECT_FLOAT_EQ(b.value, 0);
    EXPECT_FLOAT_EQ(c.value, 0);
}

TEST_F(TweenSequenceTest, EndlessSequenceCompletesAndDelaysOffsetIt) {
    int done = 0;
    Sequence& s = Tweens::CreateSequence();
    s.PrependInterval(0.5f).Append(a.To(1, 1).SetDelay(0.5f)).SetLoops(-1).OnComplete([&] { ++done; });
    s.SetDelay(1);
    // 0.5 s interval + 0.5 s delay of the nested tween + 1 s tween. The sequence's own delay of 1
    // s is not part of its duration.
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Run(2.5f);
    EXPECT_NEAR(a.value, 0.5f, 1e-4f);
    Run(2);
    EXPECT_NEAR(a.value, 0.5f, 1e-4f) << "second loop";
    Tweens::Complete(TweenId{});
    EXPECT_EQ(done, 0) << "an empty id matches nothing";
    s.Complete();
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenSequenceTest, KillingTheSequenceFromItsOwnCallbackStopsTheRest) {
    Tweens::CreateSequence()
        .Append(a.To(1, 1))
        .AppendCallback([] { Tweens::KillAll(); })
        .Append(b.To(1, 1))
        .AppendCallback(Note("never"));
    // One update of 10 s spans the whole sequence, so the kill must also stop what is still due
    // within that same update.
    Run(3, 10);
    EXPECT_FLOAT_EQ(a.value, 1);
    EXPECT_EQ(b.writes, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenSequenceTest, OnlyFreshTopLevelTweensCanBeAdded) {
    LogCapture capture;
    Tween& running = a.To(1, 1);
    Run(0.1f);
    Sequence& s = Tweens::CreateSequence();
    s.Append(running);
    EXPECT_EQ(s.Duration(), 0);
    // Adding a sequence to itself is the second refusal, after the tween that was already running.
    // Both are logged as errors.
    s.Append(s);
    EXPECT_EQ(capture.Texts(LogType::Error).size(), 2u);

    Tween& nested = b.To(1, 1);
    s.Append(nested);
    nested.Kill();
    EXPECT_TRUE(nested.IsActive()) << "a nested tween is driven by its sequence";
    EXPECT_TRUE(capture.Contains("[Tween] Kill ignored"));
    Run(0.5f);
    s.Append(c.To(1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 1) << "a started sequence does not change";
}

}  // namespace
