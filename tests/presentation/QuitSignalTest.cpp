#include <gtest/gtest.h>

#include <csignal>

#include "PresentationFixture.h"
#include "engine/sdl/SdlBackend.h"

// Closing the terminal (HUP) must end the game the way TERM and INT do: as a
// quit request the frame loop sees, so the quit hooks write a pending save,
// rather than the process dying on the spot.
class QuitSignalTest : public engine::testing::PresentationTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignalTest, SignalBecomesAQuitRequest) {
    engine::SdlBackend backend;
    ASSERT_TRUE(backend.Open({.headless = true, .nullRenderer = true}));
    Frames(1);
    ASSERT_FALSE(engine->QuitRequested());
    std::raise(GetParam());
    Frames(1);
    EXPECT_TRUE(engine->QuitRequested());
    backend.Close();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGHUP, SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGHUP ? "Hangup" : info.param == SIGTERM ? "Term" : "Int");
                         });
