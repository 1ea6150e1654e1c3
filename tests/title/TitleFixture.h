#pragma once
// The title scene loaded on a fresh start-up world: the central object, a
// record, the window stack and the title's templates, driven by button
// presses and keys frame by frame.
#include <string>

#include "CoreTestFixture.h"
#include "flow/start/SceneID.h"
#include "game/title/TitleScene.h"
#include "game/title/TitleSceneController.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/DialogTemplates.h"

class TitleWorld : public CoreWorld {
protected:
    void SetUp() override {
        CoreWorld::SetUp();
        RegisterTitleTemplates();
        RegisterDialogTemplates();
        engine::SoundManager::Instance().ClearPlayed();
        engine::SoundManager::Instance().SetSoundMuted(false);
        eng->Scenes().Register(static_cast<int>(SceneID::TitleScene), "TitleScene", BuildTitleScene);
    }
    void TearDown() override {
        engine::Input::ClearFrame();
        CoreWorld::TearDown();
    }

    // Loads the title scene, optionally on a record prepared beforehand.
    void LoadTitle() {
        eng->Scenes().LoadScene(static_cast<int>(SceneID::TitleScene));
        Frames(2);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

    static PlayerData& Record() { return *SaveManager::playerData(); }
    static WindowManager& Windows() { return *WindowManager::Instance(); }
    static std::string TopWindow() {
        engine::GameObject* top = Windows().currentActiveWindow();
        return top ? top->name : "";
    }
    static engine::GameObject* Object(const std::string& path) {
        engine::GameObject* o = engine::GameObject::Find(path, false);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Presses the button at `path` (a name or a path below a root).
    static void Press(const std::string& path) {
        engine::GameObject* o = Object(path);
        if (!o) return;
        auto* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->Press()) << path;
    }
    // Presses a button of the window on top, found below it by path.
    void PressInWindow(const std::string& path) {
        engine::GameObject* top = Windows().currentActiveWindow();
        ASSERT_NE(top, nullptr);
        engine::GameObject* o = top->Find(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_TRUE(o->GetComponent<engine::Button>()->Press()) << path;
    }
    void Key(const std::string& key) {
        engine::Input::PushKey(key);
        Frames(1);
    }
    static std::string WelcomeText() {
        auto* title = engine::GameObject::FindObjectOfType<TitleSceneController>();
        return title && title->playerNameTMP ? title->playerNameTMP->text : "";
    }
    int Played(const std::string& sound) const {
        int n = 0;
        for (const auto& s : engine::SoundManager::Instance().PlayedSounds()) n += s == sound;
        return n;
    }
};
