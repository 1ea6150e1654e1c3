/*
 * Base fixture that builds an engine around a hand-driven clock and steps it in frames of 1/60 s.
 */
#pragma once
// A fresh engine on a manual clock, quiet log, and the developer tools'
// templates registered.
#include <gtest/gtest.h>

#include <memory>

#include "game/devtools/DevToolsTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

class DevToolsTest : public ::testing::Test {
protected:
    DevToolsTest() {
        engine::Log::SetEcho(false);
        engine::Text::SetMeasurer(&measurer);
        auto c = std::make_unique<engine::ManualClock>();
        // The engine takes ownership of the clock; this raw pointer is valid as long as eng lives.
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        engine::Log::DrainMainThread();  // nothing left from an earlier test
        RegisterDevToolsTemplates();
    }
    ~DevToolsTest() override {
        // The engine goes first, so its objects are gone before the measurer they may use is
        // withdrawn.
        eng.reset();
        engine::Text::SetMeasurer(nullptr);
        engine::Log::SetEcho(true);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }

    engine::FixedTextMeasurer measurer;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
};
