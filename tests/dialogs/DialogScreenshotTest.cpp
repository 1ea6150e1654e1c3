// Renders the information, confirmation and reward windows headless over a
// room and the backdrop, and saves them as PNGs in the build folder for a
// look by eye.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "DialogFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "ui/WConfirmationData.h"
#include "ui/dialogs/InfoDialogs.h"
#include "ui/dialogs/WRewardInfo.h"

namespace {

const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

class DialogScreenshot : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true}));
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>();
        auto* room = engine::GameObject::Create("Room")->AddComponent<engine::SpriteRenderer>();
        room->sprite = "room_living";
        room->sortingOrder = -100;
    }
    void TearDown() override {
        backend.Close();
        DialogTest::TearDown();
    }
    // Lets the open animation end, saves the frame and checks it is the
    // design frame with the window's light panel over the dimmed room: a
    // missing window, or one whose panel is not drawn, leaves the room's dark
    // colour at the panel's place.
    void Shoot(const std::string& file) {
        Seconds(0.5f);
        const std::string path = (std::filesystem::path(DIALOGS_SHOT_DIR) / file).string();
        ASSERT_TRUE(backend.SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 1024);
        EXPECT_EQ(shot->h, 600);
        if (shot->w == 1024 && shot->h == 600) {
            // Inside the panel's lower left corner, clear of text and buttons
            // in all three windows; and the backdrop below and left of it.
            const int panel = Brightness(shot, 270, 440);
            const int backdrop = Brightness(shot, 100, 520);
            EXPECT_GT(panel, 200) << "no light window panel at (270, 440) in " << file;
            EXPECT_LT(backdrop, 80) << "the room round the window is not dimmed in " << file;
        }
        SDL_FreeSurface(shot);
    }
    // The mean of red, green and blue at a pixel of an RGBA32 surface.
    static int Brightness(SDL_Surface* surface, int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* px = row + x * 4;
        return (px[0] + px[1] + px[2]) / 3;
    }
    engine::SdlBackend backend;
};

}  // namespace

TEST_F(DialogScreenshot, InformationWindow) {
    ShowInfo(*manager, "You have not got enough coins for this sofa yet. Play a round to earn more!",
             "Not enough coins");
    Shoot("info.png");
}

TEST_F(DialogScreenshot, ConfirmationWindow) {
    manager->ShowWindow("AllScene/WConfirmation",
                        WConfirmationData("Leave the level?", "If you leave now, the objects you found are lost.",
                                          "Leave", "Stay", nullptr, nullptr));
    Shoot("confirmation.png");
}

TEST_F(DialogScreenshot, RewardWindowWithATooltipAndAFloatingText) {
    engine::GameObject* w = manager->ShowWindow("AllScene/WInfo", std::string("Well done!|You found every object."));
    w->GetComponent<WRewardInfo>()->SetRegularItems({"250 money", "2 magnifier", "1 magnet"});
    Seconds(0.5f);
    tooltips->ShowTooltip("Magnifier", "Shows you where a hidden object is.", {0.94f, -0.9f},
                          TooltipArrow::LEFT, 220);
    tooltips->ShowGotSomethingText("+250", {-3.2f, 1.6f}, engine::Color::RGBA8(255, 214, 60), 34, 3);
    Shoot("reward.png");
}
