/*
 * Gives each dialog test a fresh engine and moves it on by hand in steps of a sixtieth of a
 * second. SetUp builds the engine, then the canvases, then the two managers on them; TearDown
 * takes this apart and resets the static state. Tests show a window or tooltip, let frames pass,
 * and look children up by path.
 */
#pragma once
// An engine on a manual clock with the UI installed, the two persistent
// canvases, a window manager and a tooltip manager, and the generic window
// templates registered: what start-up gives the windows, without the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/art/SpriteProvider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Presentation.h"
#include "ui/TooltipManager.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogTemplates.h"

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = std::make_unique<engine::ManualClock>();
        // The engine takes over the clock, so this plain pointer is good only while eng lives.
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        eng->Scenes().Register(0, "Test", [] {});
        eng->Scenes().LoadScene(0);
        // The scene is loaded before the first object is created, as the objects below need one to
        // live in.
        eng->Scenes().ApplyPendingLoad();
        engine::InstallPresentation(*eng);
        engine::SpriteProvider::Instance().LoadManifests();
        engine::Localization::Instance().LoadFromResources();
        engine::Localization::Instance().SetLanguage("EN");
        engine::Input::ClearFrame();
        // Static, so a test that paused the game would otherwise pause the next one.
        engine::Time::timeScale = 1;
        RegisterDialogTemplates();

        core = engine::GameObject::Create("Core");
        overlay = engine::Canvas::Create("Overlay Canvas", 10, core)->gameObject();
        topLayer = engine::Canvas::Create("Top Layer Canvas", 100, core)->gameObject();
        tooltips = core->AddComponent<TooltipManager>();
        // The tooltip manager lists here the tweens that must outlive a scene change; tests read
        // the list.
        tooltips->services.globalTweens = &globalTweens;
        tooltips->Init(topLayer);
        manager = core->AddComponent<WindowManager>();
        manager->services.playSound = [this](const std::string& s) { sounds.push_back(s); };
        manager->Init(overlay);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::UninstallPresentation(*eng);
        engine::Tweens::Clear();
        eng->Shutdown();
        eng.reset();
        engine::Input::ClearFrame();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    // Clock time, whatever the time scale, rounded up to whole frames: 0.4 gives 24.
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }
    void PressBack() {
        // The key is pushed before the frame that is to read it.
        engine::Input::PushKey("escape");
        Frames(1);
    }
    // The window's button by name, as a tap on it would reach the window.
    static bool Press(engine::GameObject* window, const std::string& path);
    static std::string TextAt(engine::GameObject* window, const std::string& path);
    static bool ActiveAt(engine::GameObject* window, const std::string& path);

    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* core = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* topLayer = nullptr;
    TooltipManager* tooltips = nullptr;
    WindowManager* manager = nullptr;
    std::vector<engine::TweenId> globalTweens;
    // Names of the sounds windows asked for, in order; nothing is played.
    std::vector<std::string> sounds;
};
