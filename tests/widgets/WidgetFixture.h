#pragma once
// A fresh engine on a fixed 1/60 s step with the widgets' game services
// replaced by fakes: dialogue events go into a journal, the global tween
// list is the fixture's own, and the record facts are plain fields.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "ui/widgets/WidgetServices.h"

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        WidgetServices::raiseDialogueEvent = [this](const std::string& e) { journal.push_back("event:" + e); };
        WidgetServices::globalTweens = [this] { return &globalTweens; };
        WidgetServices::dialogueShowed = [this](int i) { return i == 6 && mapUnlocked; };
        WidgetServices::currentLevelPlayed = [this] { return levelPlayed; };
        WidgetServices::isDialogueShowing = [this] { return dialogueShowing; };
        WidgetServices::isLoadingCurtainOpen = [this] { return curtainOpen; };
    }
    ~WidgetTest() override { WidgetServices::Reset(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

    // A UI object of the given size under `parent` (a root when null).
    static engine::GameObject* Rect(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent, true);
        o->rectTransform()->sizeDelta = size;
        return o;
    }

    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::string> journal;
    std::vector<engine::TweenId> globalTweens;
    bool mapUnlocked = false;
    int levelPlayed = 0;
    bool dialogueShowing = false;
    bool curtainOpen = true;
};
