/*
 * Follows an emoji from its manifest line into a painted sprite. A line is parsed to a definition,
 * the definition yields inlays with code points, a box and a repeat count, and each copy gets its
 * own cell in pixels. Blending is then checked on bare surfaces, and the layer order on a sprite
 * painted through the provider. The last test runs the painters over the shipped decor manifest.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/art/EmojiInlay.h"
#include "engine/art/Painters.h"
#include "engine/art/SpriteProvider.h"
#include "engine/art/SurfaceOps.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// EXPECT records a failure but carries on, so an empty definition is returned when nothing was
// parsed, rather than indexing an empty list.
SpriteDef Parse(const std::string& line) {
    auto parsed = ParseSpriteManifest(line);
    EXPECT_EQ(parsed.sprites.size(), 1u) << line;
    return parsed.sprites.empty() ? SpriteDef{} : parsed.sprites[0];
}

}  // namespace

TEST(EmojiInlay, ReadsEachInlayAndLeavesOutTheUnreadable) {
    struct Case {
        const char* line;
        std::vector<std::vector<uint32_t>> codePoints;
    };
    // Hyphens join code points into one emoji. An unreadable entry drops only itself, so XYZ is
    // lost while emoji2 beside it stays. A box needs exactly four numbers and a width above zero,
    // or its emoji is dropped too. 110000 lies one past the last Unicode code point, 10FFFF.
    for (const Case& c : {
             Case{"a piece style=bowl emoji=1F420 at=0.2,0.3,0.6,0.5", {{0x1F420}}},
             Case{"a piece style=bowl emoji=1F468-200D-1F469", {{0x1F468, 0x200D, 0x1F469}}},
             Case{"a piece style=bowl emoji=1F339 emoji2=1F33C at2=0,0,1,1 emoji3=1F337", {{0x1F339}, {0x1F33C}, {0x1F337}}},
             Case{"a piece style=bowl emoji=XYZ emoji2=1F33C", {{0x1F33C}}},
             Case{"a piece style=bowl emoji=1F420- ", {}},
             Case{"a piece style=bowl emoji=1F420 at=0.1,0.2,0.3", {}},
             Case{"a piece style=bowl emoji=1F420 at=0.1,0.2,0,0.5", {}},
             Case{"a piece style=bowl emoji=1F420 at=0.1,0.2,0.3,0.4,0.5", {}},
             Case{"a piece style=bowl emoji=110000", {}},
             Case{"a piece style=bowl", {}},
         }) {
        SCOPED_TRACE(c.line);
        const auto inlays = EmojiInlays(Parse(c.line));
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(inlays.size(), c.codePoints.size());
        for (std::size_t i = 0; i < inlays.size(); ++i) EXPECT_EQ(inlays[i].codePoints, c.codePoints[i]);
    }
    const auto inlays = EmojiInlays(Parse("a piece style=bowl emoji=1F420 at=0.2,0.3,0.6,0.5 repeat=3"));
    ASSERT_EQ(inlays.size(), 1u);
    EXPECT_FLOAT_EQ(inlays[0].box.x, 0.2f);
    EXPECT_FLOAT_EQ(inlays[0].box.height, 0.5f);
    EXPECT_EQ(inlays[0].repeat, 3);
    EXPECT_FLOAT_EQ(EmojiInlays(Parse("a piece style=bowl emoji=1F420"))[0].box.width, 1) << "no box: the whole sprite";
}

TEST(EmojiInlay, CopiesShareTheBoxSideBySideEveryOtherALittleLower) {
    EmojiInlay row{{0x1F337}, {0.1f, 0.2f, 0.8f, 0.5f}, 4};
    // On a 200 x 100 sprite the box starts at x 20 and is 160 wide, so four copies get 40 each and
    // the last ends at 20 + 160 = 180.
    const Rect first = InlayCell(row, 0, 200, 100), second = InlayCell(row, 1, 200, 100), last = InlayCell(row, 3, 200, 100);
    EXPECT_FLOAT_EQ(first.x, 20);
    EXPECT_FLOAT_EQ(first.width, 40);
    EXPECT_FLOAT_EQ(first.y, 20);
    EXPECT_FLOAT_EQ(second.x, 60);
    EXPECT_GT(second.y, first.y);
    EXPECT_FLOAT_EQ(last.xMax(), 180) << "the copies fill the box exactly";
    EmojiInlay single{{0x1F420}, {0.25f, 0.25f, 0.5f, 0.5f}, 1};
    const Rect only = InlayCell(single, 0, 120, 80);
    EXPECT_FLOAT_EQ(only.x, 30);
    EXPECT_FLOAT_EQ(only.height, 40);
}

// Laying a half-clear colour over clear pixels keeps the colour: a
// straight-alpha blit would darken every soft emoji edge.
TEST(EmojiInlay, DrawOverKeepsColourOverClearPixelsAndClipsAtTheEdges) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(target, nullptr, 0);
    SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 255, 0, 0, 128));
    SDL_Rect blue{0, 0, 8, 2};
    SDL_FillRect(target, &blue, SDL_MapRGBA(target->format, 0, 0, 255, 255));
    // At x 6 only two of the source's four columns land on the target. Its rows cover 1 to 4, so
    // row 1 lies over blue and row 3 over clear pixels.
    DrawOver(target, source, 6, 1);  // half of it hangs off the right edge
    const Color overClear = PixelAt(target, 7, 3);
    EXPECT_NEAR(overClear.r, 1, 0.01f);
    EXPECT_NEAR(overClear.a, 0.5f, 0.01f);
    // Over an opaque colour the result stays opaque, and the two colours mix half and half.
    const Color overBlue = PixelAt(target, 6, 1);
    EXPECT_NEAR(overBlue.a, 1, 0.01f);
    EXPECT_NEAR(overBlue.r, 0.5f, 0.02f);
    EXPECT_NEAR(overBlue.b, 0.5f, 0.02f);
    EXPECT_EQ(PixelAt(target, 5, 3).a, 0) << "left of the source nothing changes";
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

// The cage's bars are drawn after the bird: where a bar crosses the bird, the
// bar shows.
TEST(EmojiInlay, ThePaintersFrontLayerCoversTheEmoji) {
    SpriteProvider provider;
    provider.AddManifest(
        "caged piece style=cage body=#FF0000 trim=#00FF00 accent=#FFFFFF emoji=1F426 at=0,0,1,1 size=140x240\n"
        "bird emoji 1F426 size=140x240\n");
    // The bird is also defined on its own to find out whether the emoji can be drawn at all;
    // without the font there is nothing for the bar to cover.
    if (provider.Get("bird").placeholder) GTEST_SKIP() << "fonts-noto-color-emoji not installed";
    const SpriteImage& caged = provider.Get("caged");
    ASSERT_FALSE(caged.placeholder);
    // The middle bar runs down the centre, through the bird.
    int barPixels = 0;
    for (int y = 90; y < 130; ++y) {
        const Color c = PixelAt(caged.surface, 70, y);
        // Pure red is the body colour from the manifest, which tells the bar from the bird. More
        // than 35 of the 40 rows checked must show it.
        if (c.r > 0.9f && c.g < 0.1f && c.b < 0.1f) ++barPixels;
    }
    EXPECT_GT(barPixels, 35);
}

// Every piece the house ships is painted by a known style: a misspelt style
// would show as the loud placeholder in a room.
TEST(EmojiInlay, EveryShippedPieceHasAPainter) {
    int pieces = 0;
    // Binding the loop to a member of the temporary result keeps the whole result alive until the
    // loop ends.
    for (const auto& def : ParseSpriteManifest(Resources::LoadText("Art/decor")).sprites) {
        if (def.kind != "piece" && def.kind != "porch") continue;
        ++pieces;
        PaintedSprite painted = Paint(def);
        // EXPECT lets the loop go on, so one run names every piece that fails.
        EXPECT_NE(painted.surface, nullptr) << def.name;
        if (painted.surface) SDL_FreeSurface(painted.surface);
        // The caller owns both surfaces and must free them. The front layer may be null, when a
        // piece has nothing to draw over its emoji.
        if (painted.front) SDL_FreeSurface(painted.front);
    }
    // Without this the test would pass on an empty manifest, having checked nothing.
    EXPECT_GT(pieces, 50);
}
