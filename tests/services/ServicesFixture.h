/*
 * Swaps process-wide state in the constructor and puts it back in the destructor, so each test
 * starts from the same point. Tests keep typed pointers to the fakes, use them to prepare values
 * or trigger answers, and move time on with Frames. Services, save folder and static resets come
 * before the engine is built, and teardown starts with the engine.
 */
#pragma once
// A fresh world for the platform services and the managers over them: an
// engine on a manual clock, a fixed wall clock, a recording application with
// a temporary data folder, fakes for every platform service and no record
// or registry left from an earlier test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "flow/bundles/LoadAssetBundle.h"
#include "core/save/SaveManager.h"
#include "flow/start/StartJournal.h"
#include "game/version/VersionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/services/Application.h"
#include "platform/Platform.h"
#include "ui/WindowManager.h"

class ServicesWorld : public ::testing::Test {
protected:
    ServicesWorld() : wallClock(engine::DateTime(2026, 3, 10, 21, 0, 0, engine::DateTimeKind::Utc)),
                      scopedClock(wallClock) {
        // mkdtemp replaces the X characters in place and creates the folder, so it needs a
        // writable string and gives every test its own path.
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-services-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::Log::SetEcho(false);
        app = std::make_shared<engine::RecordingApplication>();
        app->dataPath = folder.string();
        engine::Application::Set(app);
        remote = std::make_shared<FakeRemoteSettings>();
        RemoteSettings::Set(remote);
        notifications = std::make_shared<RecordingNotificationService>();
        Notifications::Set(notifications);
        bundles = std::make_shared<FakeBundleCache>();
        BundleCache::Set(bundles);
        review = std::make_shared<FakeReviewService>();
        ReviewService::Set(review);
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder);
        VersionManager::ResetStateForTests();
        LoadAssetBundle::ResetStateForTests();
        StartJournal::Clear();
        auto c = std::make_unique<engine::ManualClock>();
        // The engine takes ownership of the clock in the next statement, so the raw pointer is
        // saved first. It is valid only as long as `eng` lives.
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
    }
    ~ServicesWorld() override {
        // The engine goes first, while services and folder are still in place for anything its
        // teardown runs. Clearing the services earlier would take them away from under live
        // components.
        eng.reset();
        SaveManager::ResetStateForTests();
        VersionManager::ResetStateForTests();
        LoadAssetBundle::ResetStateForTests();
        RemoteSettings::Set(nullptr);
        Notifications::Set(nullptr);
        BundleCache::Set(nullptr);
        ReviewService::Set(nullptr);
        engine::Application::Set(nullptr);
        engine::Log::SetEcho(true);
        std::error_code ec;
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the whole test run.
        std::filesystem::remove_all(folder, ec);
    }

    // The clock moves before the frame runs, so each frame sees a step of 1/60 second; Frames(60)
    // is one second of engine time.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // caller reads it. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
    }
    // A window manager on an object of its own, with its overlay canvas.
    WindowManager* AddWindowManager() {
        auto* core = engine::GameObject::Create("Core");
        auto* overlay = engine::GameObject::Create("Overlay Canvas", core, true);
        auto* manager = core->AddComponent<WindowManager>();
        manager->Init(overlay);
        return manager;
    }
    // Left out of the constructor, which only resets the save state. Tests that use
    // SaveManager::playerData() call this first.
    void InstallRecord() { SaveManager::Init(nullptr); }

    std::filesystem::path folder;
    engine::ManualWallClock wallClock;
    // Built from `wallClock`, so it must stay declared after it: members are initialised in
    // declaration order and destroyed in reverse.
    engine::ScopedWallClock scopedClock;
    std::shared_ptr<engine::RecordingApplication> app;
    std::shared_ptr<FakeRemoteSettings> remote;
    std::shared_ptr<RecordingNotificationService> notifications;
    std::shared_ptr<FakeBundleCache> bundles;
    std::shared_ptr<FakeReviewService> review;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
};
