/*
 * Checks that a board's entries survive a trip through text and through a folder on disk, and
 * where the reader places numbers. The width given to the loader sets the entry at which each new
 * line starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "match_three/kit/LevelDebugger.h"

using namespace match_three;

namespace {

TEST(LevelDebugger, SavesOneLineAndLoadsItBack) {
    const std::string text = LevelDebugger::SaveMapText({1, 2, 3, 4}, 2, 2);
    EXPECT_EQ(text, "1 2 3 4 ");
    const auto loaded = LevelDebugger::LoadMapText(text, 2);
    EXPECT_EQ(loaded[0], 1);
    EXPECT_EQ(loaded[3], 4);
    for (size_t i = 4; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], 0);

    const auto folder = std::filesystem::temp_directory_path() / "dwellory_level_debugger";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(LevelDebugger::SaveMap(folder.string(), {5, 6, 7, 8}, 2, 2));
    EXPECT_EQ(LevelDebugger::LoadMap(folder.string(), 2)[2], 7);
    std::filesystem::remove_all(folder);
}

TEST(LevelDebugger, LinesStartRowsAndAnEditedFileCannotWritePastTheEntries) {
    // At width 3 the second line starts at entry 3, and the double space does not count as a
    // column, so 4 lands in entry 4.
    const auto rows = LevelDebugger::LoadMapText("1 2\n3  4\n", 3);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 2);
    EXPECT_EQ(rows[3], 3);
    EXPECT_EQ(rows[4], 4);
    std::string many;
    for (int i = 0; i < 150; ++i) many += "9 ";
    const auto capped = LevelDebugger::LoadMapText(many + "\nx 5", 10);
    EXPECT_EQ(capped[98], 9);
    const auto odd = LevelDebugger::LoadMapText("x 5 2.5 7", 10);
    // A word that is not a whole number still takes its column and reads as 0, which keeps 5 and 7
    // in theirs.
    EXPECT_EQ(odd[0], 0);
    EXPECT_EQ(odd[1], 5);
    EXPECT_EQ(odd[2], 0);
    EXPECT_EQ(odd[3], 7);
}

TEST(KitBoard, BackgroundByTwenties) {
    EXPECT_EQ(BackgroundIndex(1), 0);
    EXPECT_EQ(BackgroundIndex(20), 0);
    EXPECT_EQ(BackgroundIndex(21), 1);
}

}  // namespace
