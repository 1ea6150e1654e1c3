/*
 * Checks that preferences survive on disk by saving through one PreferenceStore and opening
 * another on the same folder. Changes reach the file only through Save, and the kind and range of
 * a stored number decide which getter returns it. The last test repeats the round trip through the
 * static Preferences, whose data folder selects what it reads and writes.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"

namespace {

TEST(PreferencesTest, SurvivesARestart) {
    TempFolder folder;
    {
        // The inner scope destroys the first store before the next one opens, as the end of a run
        // would. The key set after Save must then be missing, so destroying the store does not
        // write.
        engine::PreferenceStore store(folder.path);
        store.SetInt("game_count", 7);
        store.SetFloat("volume", 0.25f);
        // A float with no fraction is the hard case: it must come back as a float, not as the
        // integer 2.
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
    // The temporary file used for the write must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(restarted.FilePath())));

    restarted.DeleteAll();
    ASSERT_TRUE(restarted.Save());
    // DeleteAll reaches the disk only with the Save that follows it, so a fresh store is opened to
    // look.
    EXPECT_FALSE(engine::PreferenceStore(folder.path).HasKey("game_count"));
}

TEST(PreferencesTest, UnreadableFileStartsEmpty) {
    TempFolder folder;
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / engine::PreferenceStore::FileName, "{not json"));
    // The capture exists before the store is opened, so it catches the message about the broken
    // file.
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    engine::PreferenceStore store(folder.path);
    engine::Log::SetEcho(true);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Contains("[Preferences] Unreadable preference file"));
}

// A number the store cannot hold reads as the default, and the next save
// drops it instead of writing a narrowed or infinite value.
TEST(PreferencesTest, NumbersOutOfRangeKeepTheDefault) {
    TempFolder folder;
    // "low" is one below the 32-bit minimum, and "edge" and "min" are the last values that still
    // fit. The largest float is about 3.4e38, so 1e39 and -3.5e38 would turn infinite if narrowed.
    ASSERT_TRUE(engine::AtomicFile::Write(folder.path / engine::PreferenceStore::FileName,
                                          R"({"big": 5000000000, "low": -2147483649, "huge": 18446744073709551615,
                                              "far": 1e39, "tiny": -3.5e38, "edge": 2147483647, "min": -2147483648,
                                              "volume": 0.5})"));
    engine::PreferenceStore store(folder.path);
    for (const char* key : {"big", "low", "huge"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetInt(key, 7), 7);
        EXPECT_FALSE(store.HasKey(key));
    }
    for (const char* key : {"far", "tiny"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetFloat(key, 0.25f), 0.25f);
        EXPECT_FALSE(store.HasKey(key));
    }
    EXPECT_EQ(store.GetInt("edge"), 2147483647);
    EXPECT_EQ(store.GetInt("min"), -2147483648);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);

    ASSERT_TRUE(store.Save());
    engine::PreferenceStore restarted(folder.path);
    EXPECT_FALSE(restarted.HasKey("big"));
    EXPECT_FALSE(restarted.HasKey("far"));
    EXPECT_EQ(restarted.GetInt("edge"), 2147483647);
}

TEST(PreferencesTest, StaticFacadeFollowsTheDataFolder) {
    TempFolder folder;
    engine::Preferences::SetDataFolder(folder.path);
    engine::Preferences::SetInt("passed_gdpr", 1);
    ASSERT_TRUE(engine::Preferences::Save());
    // Setting the same folder again makes the facade read the file anew, so the value below comes
    // from disk.
    engine::Preferences::SetDataFolder(folder.path);  // as at the next start
    EXPECT_EQ(engine::Preferences::GetInt("passed_gdpr"), 1);
    // With an empty path the key is gone, which also keeps it from leaking into later tests in
    // this process.
    engine::Preferences::SetDataFolder({});
    EXPECT_FALSE(engine::Preferences::HasKey("passed_gdpr"));
}

}  // namespace
