/*
 * Fits a 1024 x 600 design frame into windows of other shapes and checks that rendered frames can
 * be read back as pixels. The Letterbox test is plain arithmetic on FitDesignFrame and needs no
 * video device. The SdlVideo tests open a device, draw between BeginFrame and Present, and then
 * look at single pixels, either through a saved picture or through ReadFrame. Both ways give the
 * design size.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlVideo.h"

using namespace engine;

TEST(Letterbox, KeepsTheWholeDesignFrameAtAnyWindowSize) {
    struct Case {
        int w, h;
        FrameFit expected;
    };
    // Expected values are x, y, width, height and scale. For 2048 x 960 the smaller ratio wins:
    // 960 / 600 = 1.6 against 2048 / 1024 = 2. The width is 1638.4, kept as 1638, and the rest is
    // halved into bars of 205.
    const Case cases[] = {
        {1024, 600, {0, 0, 1024, 600, 1}},
        {2048, 1200, {0, 0, 2048, 1200, 2}},
        {2048, 960, {205, 0, 1638, 960, 1.6f}},  // wider: bars left and right
        {1024, 768, {0, 84, 1024, 600, 1}},      // taller: bars above and below
        {512, 600, {0, 150, 512, 300, 0.5f}},
    };
    for (auto& c : cases) {
        FrameFit fit = FitDesignFrame(c.w, c.h);
        EXPECT_EQ(fit.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(fit.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(fit.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(fit.height, c.expected.height) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(fit.scale, c.expected.scale);
        Vector2 back = fit.WindowToDesign(fit.DesignToWindow({512, 300}));
        EXPECT_NEAR(back.x, 512, 0.01f);
        EXPECT_NEAR(back.y, 300, 0.01f);
    }
    // A click in the side bar lies outside the frame.
    EXPECT_LT(FitDesignFrame(2048, 960).WindowToDesign({10, 480}).x, 0);
    // A window without any area gives an empty frame.
    EXPECT_EQ(FitDesignFrame(0, 0).width, 0);
}

TEST(SdlVideo, HeadlessFramesReadBackAsPngAndJpg) {
    SdlVideo video;
    ASSERT_TRUE(video.Open({.headless = true}));
    video.BeginFrame(Color(0, 0, 1));
    SDL_SetRenderDrawColor(video.Renderer(), 255, 0, 0, 255);
    SDL_Rect r{0, 0, 100, 100};
    SDL_RenderFillRect(video.Renderer(), &r);
    video.Present();
    auto dir = std::filesystem::temp_directory_path() / "dwellory_video_test";
    std::filesystem::create_directories(dir);
    for (const char* name : {"shot.png", "shot.jpg"}) {
        auto path = (dir / name).string();
        ASSERT_TRUE(video.SaveScreenshot(path)) << name;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << name;
        EXPECT_EQ(loaded->w, 1024);
        EXPECT_EQ(loaded->h, 600);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        // In ARGB8888 red sits in bits 16 to 23 and blue in the lowest eight. Pixel (10, 10) is
        // inside the red square and (900, 500) is on the blue background. The limit of 200 leaves
        // room for JPEG losses.
        Uint32 topLeft = static_cast<Uint32*>(argb->pixels)[10 * argb->w + 10];
        Uint32 bottomRight = static_cast<Uint32*>(argb->pixels)[500 * argb->w + 900];
        EXPECT_GT((topLeft >> 16) & 255, 200u) << name;
        EXPECT_GT(bottomRight & 255, 200u) << name;
        SDL_FreeSurface(argb);
        SDL_FreeSurface(loaded);
    }
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(video.SaveScreenshot((dir / "missing_dir" / "x.png").string()));
    std::filesystem::remove_all(dir);
}

TEST(SdlVideo, AWindowOfAnyShapeStillScreenshotsTheDesignFrame) {
    SdlVideo video;
    // The dummy driver gives a window without a display.
    if (!video.Open({.headless = false, .windowWidth = 800, .windowHeight = 800, .vsync = false}))
        GTEST_SKIP() << "no window on this video driver";
    FrameFit fit = video.CurrentFit();
    EXPECT_EQ(fit.width, 800);
    // The width limits the scale: 800 / 1024 = 0.78125, so the height is 468.75, rounded to 469,
    // and the upper bar is 165.
    EXPECT_EQ(fit.y, (800 - 469) / 2);
    video.BeginFrame(Color(0, 1, 0));
    video.Present();
    SDL_Surface* frame = video.ReadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 1024);
    EXPECT_EQ(frame->h, 600);
    Uint32 px = static_cast<Uint32*>(frame->pixels)[300 * frame->w + 512];
    EXPECT_GT((px >> 8) & 255, 200u);
    SDL_FreeSurface(frame);
}
