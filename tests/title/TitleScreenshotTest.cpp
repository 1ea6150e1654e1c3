// The title scene and the settings window drawn headless at the design frame.
// With DWELLORY_TITLE_SHOTS set to a folder the pictures are kept there.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "TitleFixture.h"
#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/sdl/SdlBackend.h"

namespace {

const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class TitleScreenshots : public TitleWorld {
protected:
    void SetUp() override {
        TitleWorld::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::SpriteProvider::Instance().LoadManifests();
    }
    void TearDown() override {
        backend.Close();
        TitleWorld::TearDown();
    }
    // Saves the frame; returns its path.
    std::filesystem::path Shot(const std::string& name) {
        const char* keep = std::getenv("DWELLORY_TITLE_SHOTS");
        std::filesystem::path path = (keep ? std::filesystem::path(keep) : folder) / name;
        EXPECT_TRUE(backend.SaveScreenshot(path.string()));
        return path;
    }
    engine::Color Pixel(const std::filesystem::path& path, int x, int y) {
        SDL_Surface* shot = IMG_Load(path.string().c_str());
        EXPECT_NE(shot, nullptr);
        if (!shot) return {};
        EXPECT_EQ(shot->w, 1024);
        EXPECT_EQ(shot->h, 600);
        engine::Color c = engine::PixelAt(shot, x, y);
        SDL_FreeSurface(shot);
        return c;
    }
    engine::SdlBackend backend;
};

TEST_F(TitleScreenshots, TheTitleAndItsSettingsWindowDraw) {
    WriteSave([](PlayerData& r) {
        r.playerName = "Mia";
        r.nameChangeOffered = true;
    });
    LoadTitle();
    Seconds(0.5f);
    EXPECT_GT(backend.LastDrawList().size(), 30u);
    const auto title = Shot("title_scene.png");
    // The play button's warm orange in the middle of the frame.
    engine::Color play = Pixel(title, 512 + 40 - 100, 300 + 20);
    EXPECT_GT(play.r, 0.8f);
    EXPECT_LT(play.b, 0.4f);

    Press("Bottom Bar/setting");
    Seconds(0.8f);
    const auto settings = Shot("settings_window.png");
    // The window's cream panel between its two rows.
    engine::Color panel = Pixel(settings, 512 - 240, 300 + 45);
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.85f);
    Key("escape");
    Seconds(0.6f);

    Press("Bottom Bar/language");
    Seconds(0.8f);
    Shot("language_window.png");
}

}  // namespace

namespace {

// The remaining windows, for looking at by eye; only with a folder to keep
// the pictures in.
TEST_F(TitleScreenshots, TheOtherWindowsDrawForTheEye) {
    if (!std::getenv("DWELLORY_TITLE_SHOTS")) GTEST_SKIP() << "set DWELLORY_TITLE_SHOTS to keep the pictures";
    WriteSave([](PlayerData& r) {
        r.playerName = "Mia";
        r.nameChangeOffered = true;
        r.currentLevelPlayed = 7;
        r.totalCoins = 2450;
    });
    LoadTitle();
    const std::pair<const char*, const char*> windows[] = {
        {"Bottom Bar/change_name", "name_window.png"},
        {"play", "start_window.png"},
        {"Bottom Bar/credit", "credits_window.png"},
    };
    for (const auto& [button, picture] : windows) {
        Press(button);
        Seconds(0.8f);
        Shot(picture);
        Key("escape");
        Seconds(0.6f);
    }
    Press("Bottom Bar/credit");
    Seconds(0.6f);
    PressInWindow("ActionButtons/licenses");
    Seconds(0.8f);
    Shot("licences_window.png");
    Key("escape");
    Seconds(0.8f);
    Key("escape");
    Seconds(0.8f);
    Key("escape");
    Seconds(0.8f);
    Shot("exit_window.png");
    Key("escape");
    Seconds(0.8f);
    Record().currentLevelPlayed = 0;
    Press("play");
    Seconds(1.2f);
    Shot("letter.png");
}

}  // namespace
