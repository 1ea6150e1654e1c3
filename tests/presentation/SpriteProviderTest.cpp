/*
 * Checks how manifest lines become sprites: AddManifest reads the lines and logs the bad ones, Has
 * tells which names were accepted, and Get makes the image on first use and then keeps it. Most
 * checks look at sizes, log texts or single pixels. Each test has its own provider, so neither
 * manifests nor made images carry over.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(SpriteProvider, UnknownNameGivesALabelledPlaceholderAndLogsOnce) {
    LogCapture capture;
    SpriteProvider provider;
    const SpriteImage& first = provider.Get("no_such_sprite");
    const SpriteImage& again = provider.Get("no_such_sprite");
    ASSERT_NE(first.surface, nullptr);
    EXPECT_TRUE(first.placeholder);
    EXPECT_EQ(&first, &again);  // made once, then cached
    EXPECT_EQ(first.Width(), 128);
    EXPECT_EQ(capture.Count("[SpriteProvider] Unknown sprite: no_such_sprite"), 1);
    // Loud magenta, so it cannot be mistaken for art.
    Color corner = PixelAt(first.surface, 20, 2);
    EXPECT_GT(corner.r, 0.9f);
    EXPECT_GT(corner.b, 0.7f);
}

TEST(SpriteProvider, ManifestErrorsAreLoggedAndTheRestLoads) {
    LogCapture capture;
    SpriteProvider provider;
    provider.AddManifest(
        "# icons\n"
        "coin emoji 1FA99\n"
        "broken emoji\n"
        "weird sparkle fill=#fff\n"
        "bad_size panel size=0x10\n"
        "panel_main panel fill=#FFF3D6 border=#8A5A2B radius=20 size=100x60\n",
        "Art/Test.txt");
    EXPECT_TRUE(provider.Has("coin"));
    EXPECT_TRUE(provider.Has("panel_main"));
    EXPECT_FALSE(provider.Has("broken"));
    EXPECT_FALSE(provider.Has("weird"));
    EXPECT_FALSE(provider.Has("bad_size"));
    // One error for each rejected line; the good lines before and after them still load.
    EXPECT_EQ(capture.Texts(LogType::Error).size(), 3u);
    EXPECT_TRUE(capture.Contains("[SpriteProvider] Art/Test.txt line 3: emoji without code points: broken"));

    const SpriteImage& panel = provider.Get("panel_main");
    EXPECT_FALSE(panel.placeholder);
    EXPECT_EQ(panel.Width(), 100);
    EXPECT_EQ(panel.Height(), 60);
    EXPECT_GT(panel.border.left, 20);  // radius + border + shadow
    // Middle of the panel is the fill colour.
    Color mid = PixelAt(panel.surface, 48, 28);
    // The fill #FFF3D6 has red 0xFF = 255, which is 1.0, and blue 0xD6 = 214.
    EXPECT_NEAR(mid.r, 1.0f, 0.02f);
    EXPECT_NEAR(mid.b, 214 / 255.0f, 0.02f);
}

TEST(SpriteProvider, EmojiRenderInColourAndSilhouettesInOneColour) {
    SpriteProvider provider;
    provider.AddManifest("gem emoji 1F48E\ngem_shadow emoji 1F48E silhouette=#102030 size=64\n");
    const SpriteImage& gem = provider.Get("gem");
    // Emoji are drawn from an installed font; without it Get falls back to a placeholder, which
    // says nothing about the code tested here.
    if (gem.placeholder) GTEST_SKIP() << "fonts-noto-color-emoji not installed";
    EXPECT_EQ(gem.Width(), SpriteProvider::kEmojiSize);
    const SpriteImage& shadow = provider.Get("gem_shadow");
    ASSERT_EQ(shadow.Width(), 64);
    int opaque = 0, colours = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color c = PixelAt(shadow.surface, x, y);
            // Leaves out the faint pixels, so that only those at least half opaque are judged.
            if (c.a < 0.5f) continue;
            ++opaque;
            // 0.01 allows a difference of about two of 255 colour steps, enough for rounding.
            if (std::abs(c.r - 0x10 / 255.0f) > 0.01f || std::abs(c.b - 0x30 / 255.0f) > 0.01f) ++colours;
        }
    // Out of 64 * 64 = 4096 pixels. Without this check an empty image would pass, having no wrong
    // colours either.
    EXPECT_GT(opaque, 500);
    EXPECT_EQ(colours, 0);
}

TEST(SpriteProvider, ShippedManifestsResolveWithoutPlaceholders) {
    LogCapture capture;
    SpriteProvider provider;
    provider.LoadManifests();
    ASSERT_TRUE(provider.Has("coin"));
    // Has only proves that a name is listed; whether it can really be drawn shows once Get makes
    // the image.
    for (const char* painted : {"ui_panel", "ui_button", "ui_bar", "ui_frame", "heart", "room_living"})
        EXPECT_FALSE(provider.Get(painted).placeholder) << painted;
    // Comes last so that it covers errors from making the images as well as from loading the
    // manifests.
    EXPECT_TRUE(capture.Texts(LogType::Error).empty());
}
