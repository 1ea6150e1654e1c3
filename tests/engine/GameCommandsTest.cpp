/*
 * Runs small automation scripts against commands the tests register, and checks how the answer a
 * command returns is carried out: nothing more to do, a drag, a failure or a wait on a condition.
 * A script is parsed, then attached, then moved on by running frames. Pointer events are copied
 * out during the frame, because the run loop clears the input after it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/GameCommands.h"
#include "engine/core/Input.h"

using namespace engine;

namespace {

class GameCommandsTest : public EngineTest {
protected:
    void SetUp() override {
        capture = eng->inputSystems.Subscribe([this] {
            for (auto& e : Input::pointerEvents) pointers.push_back(e);
        });
    }
    // Commands are registered through static calls, not on the fixture, and some handlers refer to
    // locals of a test body. So the names are taken out after each test, including those it never
    // registered; a new test command needs its name in this list.
    void TearDown() override {
        for (const char* name : {"test-drag", "test-fail", "test-until", "test-args", "test-stuck"})
            GameCommands::Unregister(name);
        Input::ClearFrame();
    }
    // Stops once the script finishes or fails. The default limit is 600 frames, 10 s of game time,
    // so a script that hangs ends the loop and is caught by the checks that follow.
    void Run(int limit = 600) {
        for (int n = 0; n < limit && !script.Finished() && !script.Failed(); ++n) {
            Frames();
            Input::ClearFrame();
        }
    }
    AutomationScript script;
    std::vector<PointerEvent> pointers;
    int capture = 0;
};

TEST_F(GameCommandsTest, AGameCommandIsKnownOnlyOnceRegisteredAndGetsItsWords) {
    std::string error;
    // Command names are checked while parsing, so Register has to come before Parse, not just
    // before the run.
    EXPECT_FALSE(script.Parse("test-args one \"two words\"", &error));
    EXPECT_NE(error.find("unknown command"), std::string::npos);

    std::vector<std::string> seen;
    GameCommands::Register("test-args", [&](const std::vector<std::string>& args) {
        seen = args;
        // An empty answer asks for nothing further, and the script goes on to its end.
        return GameCommandAction{};
    });
    ASSERT_TRUE(script.Parse("test-args one \"two words\"", &error)) << error;
    script.Attach();
    Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Failed());
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two words"}));
}

TEST_F(GameCommandsTest, ADragAnswerIsPlayedLikeTheScriptsOwnDrag) {
    GameCommands::Register("test-drag", [](const std::vector<std::string>&) {
        GameCommandAction a;
        a.dragFrom = Vector2{100, 100};
        a.dragTo = Vector2{160, 100};
        // About six frames, which leaves room for moves between the press and the release.
        a.dragSeconds = 0.1;
        return a;
    });
    std::string error;
    ASSERT_TRUE(script.Parse("test-drag", &error)) << error;
    script.Attach();
    Run();
    ASSERT_GE(pointers.size(), 3u);
    EXPECT_EQ(pointers.front().type, PointerEvent::Type::Down);
    EXPECT_FLOAT_EQ(pointers.front().position.x, 100);
    EXPECT_EQ(pointers.back().type, PointerEvent::Type::Up);
    EXPECT_FLOAT_EQ(pointers.back().position.x, 160);
    EXPECT_EQ(pointers[pointers.size() - 2].type, PointerEvent::Type::Move);
}

TEST_F(GameCommandsTest, AFailureOrAConditionThatNeverComesFailsTheScript) {
    GameCommands::Register("test-fail", [](const std::vector<std::string>&) {
        GameCommandAction a;
        a.failure = "nothing to play";
        return a;
    });
    bool ready = false;
    GameCommands::Register("test-until", [&](const std::vector<std::string>&) {
        GameCommandAction a;
        // Reads the flag by reference at each poll, so the test can end the wait from outside by
        // setting it.
        a.until = [&] { return ready; };
        a.untilSeconds = 0.5;
        a.untilWhat = "the test's flag";
        return a;
    });
    std::string error;
    ASSERT_TRUE(script.Parse("test-fail", &error));
    script.Attach();
    ::testing::internal::CaptureStderr();
    Run();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("script line 1: test-fail: nothing to play"), std::string::npos);
    EXPECT_TRUE(script.Failed());

    AutomationScript waiting;
    ASSERT_TRUE(waiting.Parse("test-until\nlog done", &error));
    waiting.Attach();
    // About 0.17 s, inside the 0.5 s limit: the script may neither finish nor fail yet.
    Frames(10);
    EXPECT_FALSE(waiting.Finished());
    ready = true;
    Frames(2);
    EXPECT_TRUE(waiting.Finished());
    EXPECT_FALSE(waiting.Failed());

    ready = false;
    AutomationScript late;
    ASSERT_TRUE(late.Parse("test-until", &error));
    late.Attach();
    ::testing::internal::CaptureStderr();
    // One second, twice the limit, with the flag left false.
    Frames(60);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("still waiting for the test's flag after 0.5 s"),
              std::string::npos);
    EXPECT_TRUE(late.Failed());
}

TEST_F(GameCommandsTest, AWaitThatCanNoLongerSucceedFailsAtOnceWithItsReason) {
    std::string reason;
    int polls = 0;
    GameCommands::Register("test-stuck", [&](const std::vector<std::string>&) {
        GameCommandAction a;
        a.until = [&] { return ++polls, false; };
        // Far longer than the few frames run here, so the time limit cannot be what ends the wait.
        a.untilSeconds = 100;
        // While the reason is empty the wait goes on; once it has text the script fails with that
        // text.
        a.untilFailure = [&] { return reason; };
        return a;
    });
    std::string error;
    ASSERT_TRUE(script.Parse("test-stuck\nlog never", &error));
    script.Attach();
    Frames(5);
    EXPECT_FALSE(script.Failed());
    EXPECT_GT(polls, 0);
    reason = "line 8 offers nothing to tap";
    const int before = polls;
    ::testing::internal::CaptureStderr();
    Frames(2);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("script line 1: test-stuck: line 8 offers nothing to tap"),
              std::string::npos);
    EXPECT_TRUE(script.Failed());
    // The wait is over: its condition is not asked again.
    Frames(3);
    EXPECT_EQ(polls, before);
}

}  // namespace
