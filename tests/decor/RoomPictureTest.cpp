// Room picture names and the desktop gallery: where a picture lands, what a
// name already taken becomes, and names that try to leave the gallery.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "decor/Screenshot.h"
#include "engine/core/Log.h"
#include "platform/Gallery.h"

namespace {

TEST(RoomPicture, NamesUseTheTwelveHourClock) {
    struct Case {
        engine::DateTime at;
        const char* name;
    };
    for (const Case& c : {Case{{2024, 3, 3, 14, 5, 9}, "Screenshot 03-03-2024_02-05-09.jpg"},
                          Case{{2024, 12, 31, 0, 0, 0}, "Screenshot 31-12-2024_12-00-00.jpg"},
                          Case{{2024, 1, 9, 12, 30, 59}, "Screenshot 09-01-2024_12-30-59.jpg"}})
        EXPECT_EQ(Screenshot::FileName(c.at), c.name);
}

class FolderGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-gallery-XXXXXX").string();
        root = mkdtemp(pattern.data());
        FolderGallery::folder = root / "Pictures";
    }
    void TearDown() override {
        FolderGallery::folder.clear();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        engine::Log::SetEcho(true);
    }
    std::filesystem::path root;
    FolderGallery gallery;
    std::vector<uint8_t> bytes{0xFF, 0xD8, 0xFF, 0xD9};
};

TEST_F(FolderGalleryTest, APictureLandsInItsAlbumAndNeverOverwritesAnother) {
    const auto first = gallery.SaveImage(bytes, "Dwellory", "Screenshot 03-03-2024_02-05-09.jpg");
    const auto second = gallery.SaveImage(bytes, "Dwellory", "Screenshot 03-03-2024_02-05-09.jpg");
    const auto third = gallery.SaveImage(bytes, "Dwellory", "Screenshot 03-03-2024_02-05-09.jpg");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(std::filesystem::path(*first), root / "Pictures" / "Dwellory" / "Screenshot 03-03-2024_02-05-09.jpg");
    EXPECT_EQ(std::filesystem::path(*second).filename(), "Screenshot 03-03-2024_02-05-09 (2).jpg");
    EXPECT_EQ(std::filesystem::path(*third).filename(), "Screenshot 03-03-2024_02-05-09 (3).jpg");
    EXPECT_EQ(std::filesystem::file_size(*first), bytes.size());
}

TEST_F(FolderGalleryTest, NamesStayInsideTheGallery) {
    const auto saved = gallery.SaveImage(bytes, "../../outside", "../up.jpg");
    ASSERT_TRUE(saved);
    const std::string path = std::filesystem::weakly_canonical(*saved).string();
    EXPECT_EQ(path.rfind((root / "Pictures").string(), 0), 0u) << path;
    EXPECT_EQ(FolderGallery::SafeName(".."), "Picture");
    EXPECT_EQ(FolderGallery::SafeName("a/b\\c:d"), "a b c d");
}

TEST_F(FolderGalleryTest, AnAlbumThatCannotBeMadeIsAFailure) {
    std::ofstream(root / "Pictures") << "a file where the folder should be";
    EXPECT_FALSE(gallery.SaveImage(bytes, "Dwellory", "x.jpg"));
}

}  // namespace
