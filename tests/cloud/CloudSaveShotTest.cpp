// The chooser drawn headless at the design frame, with both saves and the
// backup slots. With DWELLORY_CLOUD_SHOTS set to a folder the picture is kept.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "CloudWindowFixture.h"
#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/sdl/SdlBackend.h"

namespace {

const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class CloudSaveShot : public CloudSaveWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::SpriteProvider::Instance().LoadManifests();
        engine::Localization::Instance().LoadFromResources();
        engine::Localization::Instance().SetLanguage("EN");
    }
    void TearDown() override { backend.Close(); }
    engine::SdlBackend backend;
};

TEST_F(CloudSaveShot, TheChooserDrawsBothSavesAndTheSlots) {
    WCloudSave* window = Open();
    window->ShowWithBackups(true);
    Answer(*source->requests.back().queries, Now, Now.AddHours(-3), CloudRecord(4321),
           "playerData_12/24/2026 09:00:00,playerData_12/23/2026 18:00:00,playerData_12/19/2026 10:00:00,"
           "playerData_12/01/2026 10:00:00");
    Seconds(0.5f);

    const char* keep = std::getenv("DWELLORY_CLOUD_SHOTS");
    std::filesystem::path path = (keep ? std::filesystem::path(keep) : folder) / "cloud_save_window.png";
    ASSERT_TRUE(backend.SaveScreenshot(path.string()));
    SDL_Surface* shot = IMG_Load(path.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 600);
    // The window's cream panel just inside its left edge, and the green use
    // button under the local save.
    engine::Color panel = engine::PixelAt(shot, 512 - 378, 300);
    engine::Color use = engine::PixelAt(shot, 512 - 300, 300 + 170);
    SDL_FreeSurface(shot);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.85f);
    EXPECT_GT(use.g, 0.6f);
    EXPECT_LT(use.r, 0.5f);
}

}  // namespace
