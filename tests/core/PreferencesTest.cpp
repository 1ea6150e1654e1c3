#include <gtest/gtest.h>

#include "SaveTestSupport.h"

namespace {

TEST(PreferencesTest, SurvivesARestart) {
    TempFolder folder;
    {
        engine::PreferenceStore store(folder.path);
        store.SetInt("game_count", 7);
        store.SetFloat("volume", 0.25f);
        store.SetFloat("whole", 2.0f);
        store.SetString("language", "DE \"quoted\" \xC3\xA4");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 1);
    }
    engine::PreferenceStore restarted(folder.path);
    EXPECT_EQ(restarted.GetInt("game_count"), 7);
    EXPECT_EQ(restarted.GetFloat("volume"), 0.25f);
    EXPECT_EQ(restarted.GetFloat("whole"), 2.0f);
    EXPECT_EQ(restarted.GetString("language"), "DE \"quoted\" \xC3\xA4");
    EXPECT_FALSE(restarted.HasKey("gone"));
    EXPECT_FALSE(restarted.HasKey("unsaved"));
    // Kinds survive: a float is not an int.
    EXPECT_EQ(restarted.GetInt("whole", -1), -1);
    EXPECT_EQ(restarted.GetString("game_count", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(restarted.FilePath())));

    restarted.DeleteAll();
    ASSERT_TRUE(restarted.Save());
    EXPECT_FALSE(engine::PreferenceStore(folder.path).HasKey("game_count"));
}

TEST(PreferencesTest, UnreadableFileStartsEmpty) {
    TempFolder folder;
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / engine::PreferenceStore::FileName, "{not json"));
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    engine::PreferenceStore store(folder.path);
    engine::Log::SetEcho(true);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Contains("[Preferences] Unreadable preference file"));
}

TEST(PreferencesTest, StaticFacadeFollowsTheDataFolder) {
    TempFolder folder;
    engine::Preferences::SetDataFolder(folder.path);
    engine::Preferences::SetInt("passed_gdpr", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    engine::Preferences::SetDataFolder(folder.path);  // as at the next start
    EXPECT_EQ(engine::Preferences::GetInt("passed_gdpr"), 1);
    engine::Preferences::SetDataFolder({});
    EXPECT_FALSE(engine::Preferences::HasKey("passed_gdpr"));
}

}  // namespace
