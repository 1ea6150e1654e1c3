/*
 * Checks that a capture keeps messages by type with their exact text, and that a main-thread
 * listener gets another thread's messages only when they are drained.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogMessage;
using engine::LogType;

TEST(Log, CaptureSeesTypesAndTextsExactly) {
    LogCapture capture;
    Log::Info("[Core] started");
    Log::Warning("[Singleton] late");
    Log::Error("[Table] bad cell");
    Log::Exception("[Routine] Fade", std::runtime_error("boom"));
    ASSERT_EQ(capture.Messages().size(), 4u);
    EXPECT_EQ(capture.Texts(LogType::Error), std::vector<std::string>{"[Table] bad cell"});
    EXPECT_EQ(capture.Texts(LogType::Exception), std::vector<std::string>{"[Routine] Fade threw: boom"});
    // Matches on part of the text: the whole message is "[Core] started".
    EXPECT_EQ(capture.Count("[Core]"), 1);
}

TEST(Log, MainThreadListenerGetsOtherThreadsMessagesOnlyWhenDrained) {
    std::vector<std::string> seen;
    int token = Log::AddMainThreadListener([&](const LogMessage& m) { seen.push_back(m.text); });
    std::thread worker([] { Log::Info("[Worker] hello"); });
    // After the join the message has surely been logged, so an empty list means it is held back,
    // not late.
    worker.join();
    EXPECT_TRUE(seen.empty());
    Log::DrainMainThread();
    EXPECT_EQ(seen, std::vector<std::string>{"[Worker] hello"});
    // The listener refers to a local vector and must be gone before the test returns.
    Log::RemoveListener(token);
}
