#pragma once
// The start-up world of tests/core drawn for real: the offscreen SDL backend,
// the UI and input layers and the sprite manifests, so windows and scenes
// lay out and paint as in the game. Texts on screen can be searched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/art/SpriteProvider.h"
#include "engine/automation/ShownTexts.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Presentation.h"
#include "tests/core/CoreTestFixture.h"

class HeadlessWorld : public CoreWorld {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        CoreWorld::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true}));
        eng->SetBackend(&backend);
        engine::InstallPresentation(*eng);
        engine::SpriteProvider::Instance().LoadManifests();
    }
    void TearDown() override {
        engine::UninstallPresentation(*eng);
        eng->SetBackend(nullptr);
        backend.Close();
        CoreWorld::TearDown();
    }
    // Whether some text on screen holds `part`.
    static bool Shown(const std::string& part) {
        for (const std::string& t : engine::ShownTexts::Collect())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    engine::SdlBackend backend;
};
