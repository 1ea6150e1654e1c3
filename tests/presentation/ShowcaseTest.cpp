/*
 * Drives the showcase scene as a player would, with a headless backend in place of a window. Tests
 * find objects by name, ask the backend where they are on screen, tap there and run frames until
 * the tweens are done. Others read a screenshot back from disk or switch the shared Localization
 * and look at the labels.
 */
#include "PresentationFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/art/SurfaceOps.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/localization/Localization.h"
#include "engine/showcase/Showcase.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class Showcase : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true}));
        BuildShowcaseScene();
    }
    void TearDown() override {
        backend.Close();
        PresentationTest::TearDown();
    }
    SdlBackend backend;
};
}  // namespace

TEST_F(Showcase, TheOpenButtonShowsTheSecondPanelWithATween) {
    Frames(5);
    GameObject* open = GameObject::Find("Open", false);
    // The true lets Find return inactive objects, which this panel still is at this point.
    GameObject* second = GameObject::Find("Second Panel", true);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    auto at = backend.ScreenPointOf(*open);
    ASSERT_TRUE(at);
    Tap(*at);
    EXPECT_TRUE(second->activeSelf());
    // Tap runs just two frames, one for the press and one for the release, so the panel has barely
    // begun to grow; the 30 frames after it are half a second.
    EXPECT_LT(second->transform()->localScale.x, 0.9f) << "it grows in";
    Frames(30);
    EXPECT_NEAR(second->transform()->localScale.x, 1, 1e-3f);
    if (std::getenv("DWELLORY_KEEP_SHOTS"))
        backend.SaveScreenshot((std::filesystem::temp_directory_path() / "dwellory_showcase_open.png").string());

    GameObject* close = second->Find("Close");
    ASSERT_NE(close, nullptr);
    Tap(*backend.ScreenPointOf(*close));
    Frames(30);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(Showcase, AHeadlessFrameIsTheFullDesignFrameWithThePanelsDrawn) {
    Frames(10);
    EXPECT_GT(backend.LastDrawList().size(), 40u);
    auto path = (std::filesystem::temp_directory_path() / "dwellory_showcase.png").string();
    ASSERT_TRUE(backend.SaveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 600);
    // Inside the main panel, between the gem and the scroll view: the panel's cream.
    Color c = PixelAt(shot, 512 - 250 + 170, 300 + 10);
    // The sampled point is (432, 310). The tolerance of 0.05 is about 13 of 255 colour steps.
    EXPECT_NEAR(c.r, 1.0f, 0.05f);
    EXPECT_NEAR(c.g, 243 / 255.0f, 0.05f);
    SDL_FreeSurface(shot);
    if (!std::getenv("DWELLORY_KEEP_SHOTS")) std::filesystem::remove(path);
}

TEST_F(Showcase, LabelsFollowTheLanguage) {
    Frames(2);
    auto* label = GameObject::Find("Open/Label", false)->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Open");
    Localization::Instance().SetLanguage("DE");
    // The literal is split because the letters ff are hex digits and would otherwise be read as
    // part of the \x96 escape. No frame runs after the switch, so labels have to update at once.
    EXPECT_EQ(label->GetText(), "\xC3\x96" "ffnen");
    auto* item = GameObject::Find("Item 3/Label", false)->GetComponent<Text>();
    EXPECT_EQ(item->GetText(), "Gegenstand 3");
    // Also restores the shared language for the tests that follow.
    Localization::Instance().SetLanguage("EN");
    EXPECT_EQ(item->GetText(), "Item 3");
}
