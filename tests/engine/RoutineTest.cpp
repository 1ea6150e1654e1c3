/*
 * Starts small coroutines on a host component, steps the engine with Frames, and judges them by
 * the order and number of entries they leave in a log. The log belongs to the test body and the
 * routines hold it by reference, so it has to outlive each frame in which one may still resume.
 * Waits, nesting, stopping and exceptions are covered.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {
class Host : public ComponentOf<Host> {
public:
    static constexpr const char* kTypeName = "Host";
};

Routine Ticks(std::vector<std::string>& log, bool scaled) {
    for (int i = 0; i < 3; ++i) {
        if (scaled)
            co_await WaitForSeconds(0.1f);
        else
            co_await WaitForSecondsRealtime(0.1f);
        log.push_back(scaled ? "scaled" : "unscaled");
    }
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame();
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent end");
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}
}  // namespace

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsOnly) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Ticks(log, true));
    host->StartRoutine(Ticks(log, false));
    Time::timeScale = 0;
    Frames(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "scaled"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "unscaled"), 3);
    Time::timeScale = 1;
    // The scaled routine was held, not dropped: with the scale back at 1 the same three waits run
    // out without a new StartRoutine.
    Frames(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "scaled"), 3);
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitAndNestsInOrder) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StopsWithItsObjectAndByIdAndContainsExceptions) {
    auto* o = GameObject::Create("Host");
    auto* host = o->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartRoutine(Ticks(log, true));
    RoutineId stopped = host->StartRoutine(Ticks(log, false));
    host->StopRoutine(stopped);
    LogCapture capture;
    // The throw comes after a wait, so it happens while a frame resumes the routine and not inside
    // StartRoutine.
    host->StartRoutine(Failing());
    Frames(2);
    EXPECT_EQ(capture.Count("[Routine] Host threw: routine failed"), 1);
    o->SetActive(false);
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(eng->Routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    bool flag = false;
    int reached = 0;
    // The flag and counter are parameters because the lambda object dies at the end of this
    // statement. Captures would die with it, while parameters live in the coroutine's own frame.
    host->StartRoutine([](bool& f, int& r) -> Routine {
        co_await WaitUntil([&f] { return f; });
        ++r;
        co_await WaitForEndOfFrame();
        ++r;
    }(flag, reached));
    Frames(5);
    EXPECT_EQ(reached, 0);
    flag = true;
    // A single frame has to pass both waits, taking the count from 0 straight to 2.
    Frames(1);
    EXPECT_EQ(reached, 2);
}
