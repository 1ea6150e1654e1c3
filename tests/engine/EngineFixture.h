#pragma once
// A fresh engine on a manual clock for every test, so frame times are exact.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
    }
    // Runs n frames of 1/60 s each.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
};
