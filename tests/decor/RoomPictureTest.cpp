// Room picture names and the desktop gallery: where a picture lands, what a
// name already taken becomes, and names that try to leave the gallery.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "decor/Screenshot.h"
#include "decor/SnapshotRegion.h"
#include "engine/core/Log.h"
#include "platform/Gallery.h"

namespace {

// The name is day-month-year and then the time. Hour 14 becomes 02, while midnight and noon both
// become 12. There is no morning or afternoon mark, so two pictures taken twelve hours apart can
// ask for the same name, and the gallery has to tell them apart.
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

// Points the gallery's shared folder at a fresh temporary directory for each test, so no test sees
// another's pictures or touches the user's own.
class FolderGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-gallery-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a buffer it can change.
        // Only the root is created; making Pictures and the album is left to SaveImage.
        root = mkdtemp(pattern.data());
        FolderGallery::folder = root / "Pictures";
    }
    void TearDown() override {
        FolderGallery::folder.clear();
        std::error_code ec;
        // The form with an error code does not throw, so a failed clean-up does not fail the test.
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
    // All three must hold a path before any of them is dereferenced.
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(std::filesystem::path(*first), root / "Pictures" / "Dwellory" / "Screenshot 03-03-2024_02-05-09.jpg");
    // The counter starts at 2 and goes before the extension, so the copies remain .jpg files.
    EXPECT_EQ(std::filesystem::path(*second).filename(), "Screenshot 03-03-2024_02-05-09 (2).jpg");
    EXPECT_EQ(std::filesystem::path(*third).filename(), "Screenshot 03-03-2024_02-05-09 (3).jpg");
    EXPECT_EQ(std::filesystem::file_size(*first), bytes.size());
}

TEST_F(FolderGalleryTest, NamesStayInsideTheGallery) {
    // Both the album and the file name try to climb out. The saved path is resolved first, and
    // rfind from position 0 then asks whether it starts with the gallery folder.
    const auto saved = gallery.SaveImage(bytes, "../../outside", "../up.jpg");
    ASSERT_TRUE(saved);
    const std::string path = std::filesystem::weakly_canonical(*saved).string();
    EXPECT_EQ(path.rfind((root / "Pictures").string(), 0), 0u) << path;
    // A name made only of dots falls back to a fixed word, while separators and colons inside a
    // name turn into spaces.
    EXPECT_EQ(FolderGallery::SafeName(".."), "Picture");
    EXPECT_EQ(FolderGallery::SafeName("a/b\\c:d"), "a b c d");
}

TEST_F(FolderGalleryTest, AnAlbumThatCannotBeMadeIsAFailure) {
    // The temporary stream closes at the end of this statement, so a plain file already holds the
    // folder's name when SaveImage tries to create it. The failure comes back as an empty result.
    std::ofstream(root / "Pictures") << "a file where the folder should be";
    EXPECT_FALSE(gallery.SaveImage(bytes, "Dwellory", "x.jpg"));
}

// The snapshot's read back: a rectangle of the frame, black where it
// reaches past the frame's edges.
TEST_F(FolderGalleryTest, ASnapshotReadsItsRectangleAndBlackBeyondTheFrame) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(frame, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // Steps by pitch because a surface row may be longer than its pixels.
            auto* p = static_cast<uint8_t*>(frame->pixels) + y * frame->pitch + x * 3;
            // Red tells the column and green the row, so a misplaced pixel shows at once: column
            // 2, row 1 is 21, 11, 200.
            p[0] = static_cast<uint8_t>(10 * x + 1);
            p[1] = static_cast<uint8_t>(10 * y + 1);
            p[2] = 200;
        }
    const std::string picture = (root / "frame.png").string();
    // PNG keeps the exact values, which the byte comparisons below rely on.
    ASSERT_EQ(IMG_SavePNG(frame, picture.c_str()), 0);
    SDL_FreeSurface(frame);

    const auto inside = ReadRegion(picture, 1.7f, 1, 2, 2);  // x truncates to pixel 1
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->width, 2);
    EXPECT_EQ(inside->height, 2);
    // Columns 1 and 2 of rows 1 and 2, top row first, three bytes a pixel and no padding between
    // rows.
    const std::vector<uint8_t> expected{11, 11, 200, 21, 11, 200, 11, 21, 200, 21, 21, 200};
    EXPECT_EQ(inside->rgb, expected);

    // Covers columns 3 and 4 of rows -1 and 0. Only column 3, row 0 lies in the frame, and as the
    // third pixel it fills bytes 6 to 8.
    const auto edge = ReadRegion(picture, 3, -1, 2, 2);
    ASSERT_TRUE(edge);
    const std::vector<uint8_t> black{0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(edge->rgb.begin(), edge->rgb.begin() + 3), black) << "above the frame";
    EXPECT_EQ(std::vector<uint8_t>(edge->rgb.begin() + 6, edge->rgb.begin() + 9),
              (std::vector<uint8_t>{31, 1, 200}));
    EXPECT_EQ(std::vector<uint8_t>(edge->rgb.begin() + 9, edge->rgb.end()), black) << "right of the frame";

    // A picture that cannot be opened gives an empty result, not a black one.
    EXPECT_FALSE(ReadRegion((root / "none.png").string(), 0, 0, 1, 1));
}

}  // namespace
