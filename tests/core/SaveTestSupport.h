/*
 * Gives each test a directory of its own and resets the static state of SaveManager, Preferences,
 * Tweens and the log echo before and after it. The folder, clock and log capture are members, so
 * they exist before SetUp points the statics at the folder. A derived fixture calls
 * SaveWorld::SetUp first, then SaveManager::Init if it needs a record. The byte helpers reach the
 * save file directly, without SaveManager.
 */
#pragma once
// A clean save world per test: a temporary data folder for the save file and
// the preferences, a fixed wall clock, no tweens, no record installed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a mutable string.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the whole test run.
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

class SaveWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder.path);
        engine::Preferences::SetDataFolder(folder.path);
        engine::Tweens::Clear();
        SetSaveDataAllowed(true);
    }
    void TearDown() override {
        SaveManager::ResetStateForTests();
        engine::Tweens::Clear();
        engine::Preferences::SetDataFolder({});
        SetSaveDataAllowed(true);
        engine::Log::SetEcho(true);
    }

    std::filesystem::path SavePath() const { return folder.path / "playerData.sav"; }
    std::string SaveBytes() const { return engine::AtomicFile::Read(SavePath()).value_or(""); }
    void WriteSaveBytes(const std::string& bytes) const { ASSERT_TRUE(engine::AtomicFile::Write(SavePath(), bytes)); }
    // Files in the folder whose name starts with `prefix`.
    int CountFiles(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder.path))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    TempFolder folder;
    // 10:20:30 UTC at +2 h is 12:20:30 local. Declared before scopedClock, so it outlives it.
    engine::ManualWallClock clock{engine::DateTime(2024, 5, 1, 10, 20, 30, engine::DateTimeKind::Utc),
                                  engine::TimeSpan::FromHours(2)};
    engine::ScopedWallClock scopedClock{clock};
    engine::LogCapture log;
};
