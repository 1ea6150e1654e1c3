/*
 * Gives each test its own folder and resets the static save, preference and tween state around it.
 * A fixture that overrides SetUp must call this one first, since the record exists only after it,
 * and one that overrides TearDown must call this one last.
 */
#pragma once
// A fresh new-game record per test in a temporary save folder, saves counted
// instead of written, and the log kept quiet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"

class EconomyWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // mkdtemp overwrites the six X characters in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-economy-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder);
        engine::Preferences::SetDataFolder(folder);
        engine::Tweens::Clear();
        SetSaveDataAllowed(true);
        // Comes last, after the reset and once both folders are set.
        SaveManager::Init(nullptr);
    }
    void TearDown() override {
        SaveManager::ResetStateForTests();
        engine::Tweens::Clear();
        engine::Preferences::SetDataFolder({});
        std::error_code ec;
        // With an error code, a failed cleanup does not throw out of TearDown.
        std::filesystem::remove_all(folder, ec);
        engine::Log::SetEcho(true);
    }

    static PlayerData& Record() { return *SaveManager::playerData(); }

    int saves = 0;
    std::function<void()> CountSaves() {
        return [this] { ++saves; };
    }

private:
    std::filesystem::path folder;
};
