#include <gtest/gtest.h>

#include <cmath>

#include "SaveTestSupport.h"

namespace {

class SaveManagerTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        SaveManager::Init(nullptr);
        token = SaveManager::AddSavePerformed([this](const PlayerData& committed) {
            writes.push_back({now, committed.totalGems});
        });
    }
    // Real time moves on; game time is frozen, which must not matter.
    void Advance(double seconds) {
        for (int i = 0; i < int(std::lround(seconds / 0.1)); ++i) {
            now += 0.1;
            engine::Tweens::Update(0.0f, 0.1f);
        }
    }
    struct Write {
        double at;
        int gems;
    };
    std::vector<Write> writes;
    double now = 0;
    int token = 0;
};

// A steady stream of requests is written every half second, each write
// holding what changed until it ran: a crash loses at most the last half
// second, never the whole stream.
TEST_F(SaveManagerTest, StreamOfRequestsIsWrittenHalfASecondAfterTheFirstUnwritten) {
    for (int gems : {1, 2, 3}) {
        SaveManager::playerData()->totalGems = gems;
        SaveManager::SaveGame(true, false, false);
        Advance(0.3);
    }
    // Requests at 0.0, 0.3 and 0.6 s: the write at 0.5 s holds the first two,
    // the third waits for its own half second.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NEAR(writes[0].at, 0.5, 1e-9);
    EXPECT_EQ(writes[0].gems, 2);
    SaveManager::playerData()->totalGems = 4;  // still in time for the next write
    Advance(0.2);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_NEAR(writes[1].at, 1.1, 1e-9);
    EXPECT_EQ(writes[1].gems, 4);
    Advance(2.0);
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_EQ(SaveManager::LoadGame()->totalGems, 4);
    EXPECT_FALSE(SaveManager::HasPendingSave());
}

TEST_F(SaveManagerTest, RequestWhileSavingIsOffNeitherWritesNorCancels) {
    SaveManager::playerData()->totalGems = 5;
    SaveManager::SaveGame(true, false, false);
    Advance(0.2);
    SetSaveDataAllowed(false);
    SaveManager::SaveGame(true, false, false);
    SaveManager::SaveGame(true, false, true);  // not even an immediate one
    EXPECT_TRUE(writes.empty());
    Advance(0.3);  // the first request's half second, not restarted
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_NEAR(writes[0].at, 0.5, 1e-9);
    Advance(1.0);
    EXPECT_EQ(writes.size(), 1u);
}

// A request while saving is off is held back, not lost: it is written half a
// second after saving comes back on, or at once by the pause and quit flush.
TEST_F(SaveManagerTest, RequestWhileSavingIsOffIsWrittenLater) {
    SetSaveDataAllowed(false);
    SaveManager::playerData()->totalGems = 7;
    SaveManager::SaveGame(true, false, false);
    Advance(2.0);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(SaveManager::HasPendingSave());
    SetSaveDataAllowed(true);
    Advance(0.5);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].gems, 7);

    SetSaveDataAllowed(false);
    SaveManager::playerData()->totalGems = 8;
    SaveManager::SaveGame(true, false, false);
    SaveManager::FlushPendingSave();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].gems, 8);
    SetSaveDataAllowed(true);  // already written: nothing more
    Advance(1.0);
    EXPECT_EQ(writes.size(), 2u);
}

TEST_F(SaveManagerTest, PendingWriteIsFlushedOnPauseOrQuit) {
    SaveManager::playerData()->totalGems = 9;
    SaveManager::SaveGame(true, false, false);
    EXPECT_TRUE(SaveManager::HasPendingSave());
    SaveManager::FlushPendingSave();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].gems, 9);
    EXPECT_FALSE(SaveManager::HasPendingSave());
    Advance(1.0);  // the delayed call is gone, not run a second time
    EXPECT_EQ(writes.size(), 1u);
    SaveManager::FlushPendingSave();  // nothing pending: nothing written
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(SaveManagerTest, SaveDelayedCallIsAGlobalTween) {
    SaveManager::SaveGame(true, false, false);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(std::string("global"))));
    // A scene change kills every tween but the global ones.
    engine::Tweens::KillAllExcept({engine::TweenId(std::string("global"))});
    Advance(0.6);
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(SaveManagerTest, WriteCommitsACopyAndRevertGoesBackToIt) {
    SaveManager::playerData()->totalGems = 3;
    SaveManager::SaveGame(true, false, true);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(SaveManager::playerDataNotReversible->gameVersion, SaveManager::playerData()->gameVersion);
    SaveManager::playerData()->totalGems = 99;
    EXPECT_EQ(SaveManager::playerDataNotReversible->totalGems, 3);
    SaveManager::RevertSaveGame();
    EXPECT_EQ(SaveManager::playerData()->totalGems, 3);
    // Without the copy flag the committed record is written as it stands.
    SaveManager::playerData()->totalGems = 50;
    SaveManager::SaveGame(false, false, true);
    EXPECT_EQ(writes.back().gems, 3);
}

TEST_F(SaveManagerTest, LocalSaveTimeIsKeptInThePreferences) {
    EXPECT_TRUE(SaveManager::GetLocalSaveTime().IsMinValue());
    SaveManager::SaveGame(true, false, true);
    // 10:20:30 UTC at +02:00.
    EXPECT_EQ(engine::Preferences::GetString(SaveManager::LOCAL_SAVE_TIME_KEY), "05/01/2024 12:20:30");
    EXPECT_EQ(SaveManager::GetLocalSaveTime().ToIsoString(), "2024-05-01T12:20:30");
    EXPECT_TRUE(engine::PreferenceStore(folder.path).HasKey(SaveManager::LOCAL_SAVE_TIME_KEY));
}

TEST_F(SaveManagerTest, DeleteDropsTheRecordAndCancelsAPendingWrite) {
    SaveManager::SaveGame(true, false, true);
    SaveManager::SaveGame(true, false, false);
    EXPECT_TRUE(SaveManager::DoesSaveGameExist("playerData"));
    EXPECT_TRUE(SaveManager::DeleteSaveGame("playerData"));
    EXPECT_FALSE(SaveManager::DoesSaveGameExist("playerData"));
    EXPECT_EQ(SaveManager::playerData(), nullptr);
    Advance(1.0);
    EXPECT_FALSE(SaveManager::DoesSaveGameExist("playerData"));  // not brought back
    EXPECT_TRUE(SaveManager::DeleteSaveGame("playerData"));      // a missing file is no failure
    SaveManager::Init(nullptr);
    EXPECT_NE(SaveManager::playerData(), nullptr);
}

TEST_F(SaveManagerTest, InstallingClearsPreferencesForANewGameOrAnotherAccount) {
    // A new game (no save, or a damaged one) keeps the device's language and
    // privacy answer; another account starts from nothing.
    struct Case {
        const char* what;
        bool newGame;
        RecordText facebookID;
        bool deviceKeysKept;
        bool restKept;
    };
    const Case cases[] = {
        {"new game", true, {}, true, false},
        {"same absent account", false, {}, true, true},
        {"another account", false, "fb-2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Preferences::SetString("language", "DE");
        engine::Preferences::SetInt("passed_gdpr", 1);
        engine::Preferences::SetInt("Screenmanager Resolution Width", 800);
        std::unique_ptr<PlayerData> next;
        if (!c.newGame) {
            next = std::make_unique<PlayerData>();
            next->facebookID = c.facebookID;
        }
        SaveManager::Init(std::move(next));
        EXPECT_EQ(engine::Preferences::GetString("language"), c.deviceKeysKept ? "DE" : "");
        EXPECT_EQ(engine::Preferences::GetInt("passed_gdpr", -1), c.deviceKeysKept ? 1 : -1);
        EXPECT_EQ(engine::Preferences::HasKey("Screenmanager Resolution Width"), c.restKept);
        if (c.newGame) {
            const engine::PreferenceStore onDisk(folder.path);
            EXPECT_EQ(onDisk.GetString("language"), "DE") << "a second start still knows the language";
            EXPECT_EQ(onDisk.GetInt("passed_gdpr"), 1) << "a second start does not ask for consent again";
            EXPECT_FALSE(onDisk.HasKey("Screenmanager Resolution Width"));
        }
    }
    EXPECT_TRUE(log.Contains("[SaveManager] Init PlayerData"));
}

TEST_F(SaveManagerTest, FailedWriteIsLoggedAndSkipsTheAftermath) {
    SaveManager::SetSaveFolder(folder.path / "file-in-the-way");
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / "file-in-the-way", "x"));
    SaveManager::SaveGame(true, false, true);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(log.Contains("[SaveManager] Could not write the save file"));
    EXPECT_FALSE(engine::Preferences::HasKey(SaveManager::LOCAL_SAVE_TIME_KEY));
}

TEST_F(SaveManagerTest, FailedWritesTellThePlayerOnceAndKeepTrying) {
    int told = 0;
    SaveManager::SetSaveFailedHandler([&] { ++told; });
    SaveManager::SetSaveFolder(folder.path / "file-in-the-way");
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / "file-in-the-way", "x"));
    SaveManager::SaveGame(true, false, true);
    SaveManager::SaveGame(true, false, false);
    Advance(1);
    EXPECT_EQ(told, 1) << "once a run, not at every save";
    EXPECT_EQ(log.Count("[SaveManager] Could not write the save file"), 2) << "every save still tries";

    SaveManager::SetSaveFolder(folder.path);  // the folder is writable again
    SaveManager::playerData()->totalGems = 42;
    SaveManager::SaveGame(true, false, true);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes.back().gems, 42);
    EXPECT_EQ(told, 1);
}

TEST_F(SaveManagerTest, AThrowingFailureHandlerIsContained) {
    SaveManager::SetSaveFailedHandler([] { throw std::runtime_error("notice broke"); });
    SaveManager::SetSaveFolder(folder.path / "missing" / "deeper");
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / "missing", "x"));
    SaveManager::SaveGame(true, false, true);
    EXPECT_TRUE(log.Contains("notice broke"));
}

TEST_F(SaveManagerTest, AThrowingSubscriberIsContained) {
    SaveManager::AddSavePerformed([](const PlayerData&) { throw std::runtime_error("subscriber broke"); });
    SaveManager::SaveGame(true, false, true);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_TRUE(log.Contains("subscriber broke"));
    SaveManager::RemoveSavePerformed(token);
    SaveManager::SaveGame(true, false, true);
    EXPECT_EQ(writes.size(), 1u);
}

}  // namespace
