#pragma once
// An engine with the UI and input layers installed and no window: tests push
// pointer events and run frames by hand (1/60 s each).
#include <gtest/gtest.h>

#include <memory>

#include "engine/art/SpriteProvider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Presentation.h"

namespace engine::testing {

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>(std::make_unique<ManualClock>(), Engine::Options{true});
        engine->Scenes().Register(0, "Test", [] {});
        engine->Scenes().LoadScene(0);
        engine->Scenes().ApplyPendingLoad();
        InstallPresentation(*engine);
        SpriteProvider::Instance().LoadManifests();
        Input::ClearFrame();
    }
    void TearDown() override {
        UninstallPresentation(*engine);
        Tweens::Clear();
        engine->Shutdown();
        engine.reset();
        Input::ClearFrame();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    // One event, then a frame to deliver it.
    void Pointer(PointerEvent::Type type, Vector2 at, int id = 0) {
        Input::PushPointer({type, id, at});
        Frames();
    }
    void Down(Vector2 at, int id = 0) { Pointer(PointerEvent::Type::Down, at, id); }
    void Move(Vector2 at, int id = 0) { Pointer(PointerEvent::Type::Move, at, id); }
    void Up(Vector2 at, int id = 0) { Pointer(PointerEvent::Type::Up, at, id); }
    void Tap(Vector2 at, int id = 0) {
        Down(at, id);
        Up(at, id);
    }

    // A UI object with a rect of `size` at `position` (canvas units, centre origin).
    static GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->sizeDelta = size;
        o->rectTransform()->anchoredPosition = position;
        return o;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
