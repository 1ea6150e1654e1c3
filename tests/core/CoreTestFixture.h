/*
 * Gives each test a running engine in which start-up has not happened yet; the first access to
 * Core in the test body sets it off. Much of the state involved is static and outlives a test, so
 * SetUp brings it to a known point and TearDown puts it back. The temporary folder belongs to the
 * test object, not to SetUp, so a test can call TearDown and SetUp in pairs for a new world and
 * keep its files. The engine clock moves only in Frames.
 */
#pragma once
// A fresh world for start-up tests: an engine on a manual clock, a fixed wall
// clock, a recording application whose data folder is a temporary folder, the
// start templates registered, and no central object, record or journal left
// from an earlier test. Templates can be wrapped so the journal also shows
// when each one is instantiated.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "flow/start/Core.h"
#include "flow/start/StartJournal.h"
#include "flow/start/Settings.h"
#include "flow/start/Templates.h"
#include "game/start/GameTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"

class CoreWorld : public ::testing::Test {
protected:
    // mkdtemp writes the unique name over the six X in place, so it needs a writable string. A
    // folder of its own for each test object lets several test processes run at once.
    CoreWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-core-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    // The form with an error_code reports a failure instead of throwing, as an exception leaving a
    // destructor would end the process.
    ~CoreWorld() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void SetUp() override {
        engine::Log::SetEcho(false);
        // The values follow the order of the members of SavedSettings. They are kept because tests
        // and start-up change them.
        saved = {Settings::betaVersion, Settings::showTutorials, Settings::testIapAndAds, Settings::showDebugPanel};
        app = std::make_shared<engine::RecordingApplication>();
        app->dataPath = folder.string();
        engine::Application::Set(app);
        engine::Preferences::SetDataFolder(folder);
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder);
        SetSaveDataAllowed(true);
        Core::ResetStateForTests();
        StartJournal::Clear();
        engine::Localization::Instance().SetLanguage("EN");
        NewEngine();
        RegisterStartTemplates();
        // Turns a log line of SaveManager into a journal entry. The text must match exactly; if
        // the message changes, the step vanishes from the journal.
        logToken = engine::Log::AddListener([](const engine::LogMessage& m) {
            if (m.text == "[SaveManager] Init PlayerData") StartJournal::Record("SaveManager.Init");
        });
    }

    void TearDown() override {
        engine::Log::RemoveListener(logToken);
        // The engine goes first, so handlers that run while its objects are destroyed still find
        // the application and the state of Core.
        eng.reset();
        Core::ResetStateForTests();
        SaveManager::ResetStateForTests();
        engine::Tweens::Clear();
        // Replaces whatever the test wrapped or overrode with the real builders, which would
        // otherwise be missing in later tests.
        RegisterStartTemplates();
        engine::Preferences::SetDataFolder({});
        engine::Application::Set(nullptr);
        SetSaveDataAllowed(true);
        Settings::betaVersion = saved.beta;
        Settings::showTutorials = saved.tutorials;
        Settings::testIapAndAds = saved.testIap;
        Settings::showDebugPanel = saved.debugPanel;
        engine::Log::SetEcho(true);
    }

    void NewEngine() {
        auto c = std::make_unique<engine::ManualClock>();
        // Taken before the move, after which the engine owns the clock. The pointer is valid for
        // as long as eng holds this engine.
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        // The one scene these tests know. Its builder adds nothing, so a scene change can finish
        // without bringing objects along.
        eng->Scenes().Register(0, "InitScene", [] {});
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Engine time does not depend on the speed of the machine: Frames(30) is half a
            // second.
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }

    // Every later instantiation of these templates notes its path in the
    // journal before it builds.
    static void Journal(const std::vector<std::pair<std::string, engine::Resources::Builder>>& templates) {
        // Path and builder are copied into the new function, as it is called long after the list
        // is gone.
        for (const auto& [path, builder] : templates)
            engine::Resources::RegisterTemplate(path, [path, builder](engine::GameObject* parent) {
                StartJournal::Record(path);
                return builder(parent);
            });
    }
    // A template that is not listed here still builds, but leaves no entry.
    static void JournalAllTemplates() {
        Journal({{"AllScene/Overlay Canvas", BuildOverlayCanvas},
                 {"AllScene/Shimmer Effect Template", BuildShimmerEffectTemplate},
                 {"Particles/ConfettiBlastRainbow", BuildConfettiBlastRainbow},
                 {"AllScene/Localization", BuildLocalization},
                 {"AllScene/SoundManager", BuildSoundManager},
                 {"AllScene/AchievementTeaser", BuildAchievementTeaser},
                 {"AllScene/Loading Screen", BuildLoadingScreen},
                 {"AllScene/Debug Panel", BuildDebugPanel},
                 {"AllScene/DialogueManager", BuildDialogueManager},
                 {"Windows/AllScene/WConsoleMenu", BuildConsoleMenu}});
    }

    // A save file holding `record`, as an earlier run left it; nothing stays
    // installed.
    void WriteSave(const std::function<void(PlayerData&)>& change) {
        // Installs a new record for the change to work on. The reset at the end forgets it again,
        // so the next start has to load it from the file.
        SaveManager::Init(nullptr);
        change(*SaveManager::playerData());
        SaveManager::SaveGame(true, false, true);
        SaveManager::ResetStateForTests();
    }

    // Objects in the loaded scenes (inactive ones included) that pass `keep`.
    static int CountObjects(const std::function<bool(const engine::GameObject&)>& keep) {
        int n = 0;
        // A std::function held by reference, so that the lambda can call itself for the children.
        std::function<void(const engine::GameObject*)> visit = [&](const engine::GameObject* o) {
            if (keep(*o)) ++n;
            for (const auto& child : o->Children()) visit(child.get());
        };
        for (const engine::GameObject* root : engine::GameObject::AllRoots()) visit(root);
        return n;
    }
    // A destroyed object stays in its scene until the end of the frame, so those already marked
    // are left out. TotalObjects does count them.
    static int CountNamed(const std::string& name) {
        return CountObjects([&](const engine::GameObject& o) { return o.name == name && !o.IsDestroyRequested(); });
    }
    static int TotalObjects() {
        return CountObjects([](const engine::GameObject&) { return true; });
    }

    // Null counts as not persistent, so a missing object fails the check instead of crashing it.
    static bool IsPersistent(const engine::GameObject* object) {
        return object && object->scene() == engine::Engine::Current().Scenes().PersistentScene();
    }

    std::filesystem::path folder;
    std::shared_ptr<engine::RecordingApplication> app;
    engine::ManualWallClock wallClock{engine::DateTime(2024, 5, 1, 10, 20, 30, engine::DateTimeKind::Utc)};
    // Declared after wallClock, so it is destroyed before the clock it was given.
    engine::ScopedWallClock scopedWallClock{wallClock};
    // Owned by eng and set in NewEngine.
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    engine::LogCapture log;
    int logToken = 0;
    struct SavedSettings {
        bool beta, tutorials, testIap, debugPanel;
    } saved{};
};
