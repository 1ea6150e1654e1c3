#pragma once
// The start-up world of tests/core with the scene flow on top: the five game
// scenes registered (each builder notes in the journal that it ran), the UI
// and input layers installed so pointer events reach buttons and gestures,
// and helpers that run frames until a scene load has finished.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "flow/scene/GameScenes.h"
#include "flow/scene/InitSceneController.h"
#include "flow/scene/LoadingController.h"
#include "flow/screen/GameScreen.h"
#include "engine/core/Input.h"
#include "engine/ui/Presentation.h"
#include "tests/core/CoreTestFixture.h"

class SceneFlowWorld : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        InitSceneController::ResetStateForTests();
        GameScreen::SetSizeSource(nullptr);
        GameScreen::SetDisplaySizeSource(nullptr);
        engine::Input::ClearFrame();
        engine::InstallPresentation(*eng);
        SceneBuilders builders;
        builders.titleScene = [this] { journal.push_back("build TitleScene"); };
        builders.decorScene = [this] { journal.push_back("build DecorScene"); };
        builders.match3Scene = [this] { journal.push_back("build Match3Scene"); };
        builders.hiddenObjectScene = [this] { journal.push_back("build HiddenObjectScene"); };
        RegisterGameScenes(builders);
    }
    void TearDown() override {
        engine::UninstallPresentation(*eng);
        engine::Input::ClearFrame();
        GameScreen::SetSizeSource(nullptr);
        GameScreen::SetDisplaySizeSource(nullptr);
        InitSceneController::ResetStateForTests();
        CoreWorld::TearDown();
    }

    Core* StartCore() {
        Core* c = Singleton<Core>::Instance();
        EXPECT_NE(c, nullptr);
        return c;
    }

    // Frames until the running load has finished and the curtain is open
    // again, at most `limit`.
    bool FinishLoad(Core& core, int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            LoadingController* curtain = core.loadingController.Get();
            if (!core.isLoadingScene && (!curtain || curtain->IsDoneTweenOut())) return true;
            Frames(1);
        }
        return false;
    }

    void Tap(engine::Vector2 at) {
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, at});
        Frames(1);
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, at});
        Frames(1);
    }

    std::string ActiveSceneName() const { return eng->Scenes().GetActiveScene()->name; }

    std::vector<std::string> journal;
};
