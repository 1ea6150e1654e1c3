#pragma once
// A started game drawn by the real backend, headless, for tests that keep
// pictures of a screen to look at by eye. OpenScene registers the scene that
// hosts the screen: it starts the game and lets the test add what it needs on
// the scene's canvas.
#include <filesystem>
#include <functional>
#include <string>

#include "CoreTestFixture.h"
#include "engine/art/SpriteProvider.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "flow/start/SceneID.h"
#include "ui/dialogs/DialogTemplates.h"

class ScreenshotWorld : public CoreWorld {
protected:
    void OpenScene(SceneID scene, const char* name, std::function<void(engine::Canvas&)> build = {}) {
        RegisterDialogTemplates();
        RegisterGameTemplates();
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::SpriteProvider::Instance().LoadManifests();
        eng->Scenes().Register(static_cast<int>(scene), name, [build] {
            if (Core* core = Singleton<Core>::Instance()) core->Init(nullptr);
            engine::Canvas* canvas = engine::Canvas::Create("Canvas", 0);
            if (build) build(*canvas);
        });
    }
    void TearDown() override {
        backend.Close();
        CoreWorld::TearDown();
    }
    void Shot(const char* folder, const std::string& name) {
        EXPECT_TRUE(backend.SaveScreenshot((std::filesystem::path(folder) / name).string()));
    }
    engine::SdlBackend backend;
};
