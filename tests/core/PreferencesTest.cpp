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

// A number its kind cannot hold is refused on load (the default reads, and the
// next write drops it) rather than narrowed into another value.
TEST(PreferencesTest, NumbersOutOfRangeReadAsMissing) {
    TempFolder folder;
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / engine::PreferenceStore::FileName,
                                          R"({"big_int": 5000000000, "low_int": -2147483649, "max_int": 2147483647,
                                              "min_int": -2147483648, "big_float": 1e39, "low_float": -1e39,
                                              "max_float": 3.4e38, "tiny": 1e-50, "kept": "text"})"));
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    engine::PreferenceStore store(folder.path);
    engine::Log::SetEcho(true);
    for (const char* key : {"big_int", "low_int", "big_float", "low_float"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_EQ(store.GetInt(key, 7), 7);
        EXPECT_EQ(store.GetFloat(key, 0.5f), 0.5f);
    }
    EXPECT_EQ(store.GetInt("max_int"), 2147483647);
    EXPECT_EQ(store.GetInt("min_int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("max_float"), 3.4e38f);
    EXPECT_EQ(store.GetFloat("tiny", 1.0f), 0.0f);
    EXPECT_EQ(store.GetString("kept"), "text");
    EXPECT_TRUE(log.Contains("[Preferences] Number out of range ignored: \"big_int\""));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(engine::PreferenceStore(folder.path).HasKey("big_float"));
}

TEST(PreferencesTest, DeleteAllExceptKeepsTheNamedKeysOfAnyKind) {
    engine::PreferenceStore store;
    store.SetString("language", "NL");
    store.SetInt("passed_gdpr", 1);
    store.SetFloat("volume", 0.5f);
    store.DeleteAllExcept({"language", "passed_gdpr", "never_set"});
    EXPECT_EQ(store.GetString("language"), "NL");
    EXPECT_EQ(store.GetInt("passed_gdpr"), 1);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_FALSE(store.HasKey("never_set"));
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
