/*
 * Sets up everything the chooser needs to run without a player, a network or real time. The
 * constructor points the global services at a temporary folder, starts an engine, installs a local
 * record and swaps the window's static hooks; the destructor puts these back. A test calls Open,
 * fills the queries of the last recorded request with Answer, and runs frames so the window can
 * react. What the window then does is read from its texts, the journal and the record kept by the
 * reset hook.
 */
#pragma once
// The cloud-save chooser on a window stack over a manual clock and a fixed
// wall clock, with a local record installed, a cloud source that records
// every request, and the game reset replaced by one that keeps the record.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "flow/cloud/CloudTemplates.h"
#include "flow/cloud/WCloudSave.h"
#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"

// Holds the same queries object the window passed in, so writing to it is how a test delivers the
// cloud's answer.
struct CloudRequest {
    std::string key;
    bool withBackups;
    std::shared_ptr<CloudQueries> queries;
};

// Only notes the request and never answers, so the window stays waiting until a test calls Answer.
class RecordingSource : public ICloudSaveSource {
public:
    void Request(const std::string& key, bool withBackups, std::shared_ptr<CloudQueries> queries) override {
        requests.push_back({key, withBackups, std::move(queries)});
    }
    std::vector<CloudRequest> requests;
};

inline const engine::DateTime Now(2026, 12, 24, 12, 0, 0);

inline void Answer(CloudQueries& q, const engine::DateTime& server, const engine::DateTime& newest,
                   std::shared_ptr<const PlayerData> record, std::string backups = {}) {
    q.serverTime = server;
    q.newestDate = newest;
    q.record = std::move(record);
    q.backupKeys = std::move(backups);
    // The running flags are cleared last, when the values are in place. All four go at once; a
    // test that wants a query still pending has to set its flag again.
    q.serverTimeRunning = q.recordRunning = q.newestDateRunning = q.backupKeysRunning = false;
}

inline std::shared_ptr<const PlayerData> CloudRecord(double coins) {
    // Starts as a copy of the local record, so one must be installed already. The two saves then
    // differ only in the fields set below.
    auto record = std::make_shared<PlayerData>(*SaveManager::playerData());
    record->totalCoins = coins;
    record->currentLevelPlayed = 40;
    return record;
}

class CloudSaveWindowTest : public ::testing::Test {
protected:
    // The scoped clock takes the wall clock, so wallClock has to be declared before scopedClock:
    // members are built in declaration order and destroyed in reverse.
    CloudSaveWindowTest() : wallClock(Now.WithKind(engine::DateTimeKind::Utc)), scopedClock(wallClock) {
        // mkdtemp replaces the six X letters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-cloud-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::Log::SetEcho(false);
        engine::Preferences::SetDataFolder(folder);
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder);
        engine::Tweens::Clear();

        auto c = std::make_unique<engine::ManualClock>();
        // The engine takes ownership of the clock in the next statement, so the raw pointer is
        // kept now. It is valid only as long as eng is.
        clock = c.get();
        eng = std::make_unique<engine::Engine>(std::move(c), engine::Engine::Options{true});
        auto* core = engine::GameObject::Create("Core");
        auto* overlay = engine::Canvas::Create("Overlay Canvas", 10, core)->gameObject();
        manager = core->AddComponent<WindowManager>();
        manager->Init(overlay);
        RegisterCloudTemplates();

        // Must come before the record is used, since the state was reset above.
        SaveManager::Init(nullptr);
        PlayerData& local = *SaveManager::playerData();
        local.totalCoins = 1234;
        local.totalGems = 56;
        local.currentRoom = 1;
        (*local.playerLevel)[1] = 4;
        (*local.decorItemBought)[1][0] = 0b11;
        (*local.decorItemBought)[1][2] = 0b100;
        local.currentLevelPlayed = 17;
        // The local save is dated two hours before Now, so an answer dated Now is newer and one
        // dated three hours back is older.
        engine::Preferences::SetString(SaveManager::LOCAL_SAVE_TIME_KEY, Now.AddHours(-2).ToGeneralString());

        // resetGame is static and outlives this test; the handler is kept so the destructor can
        // restore it.
        previousReset = WCloudSave::resetGame;
        source = std::make_shared<RecordingSource>();
        WCloudSave::cloudSource = source;
        // Stands in for the real reset: the chosen record and the follow-up are stored, and the
        // follow-up runs only if a test calls afterReset itself.
        WCloudSave::resetGame = [this](std::unique_ptr<PlayerData> record, std::function<void()> after) {
            installed = std::move(record);
            afterReset = std::move(after);
        };
    }
    ~CloudSaveWindowTest() override {
        WCloudSave::cloudSource.reset();
        // The test's handler captures this object, so it must be gone before the fixture is.
        WCloudSave::resetGame = previousReset;
        eng.reset();
        engine::Tweens::Clear();
        SaveManager::ResetStateForTests();
        engine::Preferences::SetDataFolder({});
        std::error_code ec;
        // The error_code form does not throw on a filesystem error, which matters in a destructor.
        std::filesystem::remove_all(folder, ec);
    }

    WCloudSave* Open() {
        engine::GameObject* window = manager->ShowWindow(CloudSaveWindowPath);
        auto* chooser = window->GetComponent<WCloudSave>();
        // Both callbacks write to one journal, so a test can check their order as well as whether
        // they ran.
        chooser->afterLocalChooseAction = [this] { journal.push_back("afterLocalChoose"); };
        chooser->beforeReinitAction = [this] { journal.push_back("beforeReinit"); };
        // Gives the window half a second, 30 frames, before the test goes on.
        Seconds(0.5f);
        return chooser;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so each frame sees a step of one sixtieth of
            // a second.
            clock->Advance(1.0 / 60.0);
            eng->RunFrame();
        }
    }
    // Rounds up so that a short time still runs a frame: 0.01 s is 0.6 of a frame and becomes 1.
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60.0f))); }

    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* o = root->Find(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing object or text component apart from a text that is empty.
        return text ? text->text : "<none>";
    }
    static bool Shown(engine::GameObject* root, const std::string& path) {
        engine::GameObject* o = root->Find(path);
        // Looks at the object's own flag only; a hidden parent does not make this false.
        return o && o->activeSelf();
    }
    static engine::GameObject* View(WCloudSave* w, bool cloud) {
        return (cloud ? w->cloudView : w->localView).Get()->gameObject();
    }
    static void Press(engine::GameObject* root, const std::string& path) {
        // There is no null check: the path must lead to an object with a Button.
        root->Find(path)->GetComponent<engine::Button>()->Press();
    }

    std::filesystem::path folder;
    engine::ManualWallClock wallClock;
    engine::ScopedWallClock scopedClock;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> eng;
    WindowManager* manager = nullptr;
    std::shared_ptr<RecordingSource> source;
    WCloudSave::ResetGameHandler previousReset;
    std::unique_ptr<PlayerData> installed;
    std::function<void()> afterReset;
    std::vector<std::string> journal;
};
