#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/art/SurfaceOps.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

using namespace engine;

namespace {
// With the fixed measurer every code point is size/2 wide and a line is
// 1.2 x size tall, so the expected numbers can be worked out by hand.
TextLayoutSettings Box(float w, float h, float size = 10) {
    TextLayoutSettings s;
    s.box = {w, h};
    s.fontSize = size;
    return s;
}

std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> lines;
    float lastY = -1;
    for (auto& run : r.runs) {
        // Runs of one line share the baseline, not the top.
        float baseline = run.y + run.baseline;
        if (baseline != lastY) lines.emplace_back();
        lastY = baseline;
        lines.back() += run.kind == TextRun::Kind::Sprite ? "[" + run.text + "]" : run.text;
    }
    return lines;
}
}  // namespace

TEST(TextLayout, WrapsAtSpacesButNotAtNoBreakSpaces) {
    FixedTextMeasurer m;
    // 10 px font: 5 px per character, so 50 px hold 10 characters.
    auto r = LayoutText("one two three four", Box(50, 100), m);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"one two", "three four"}));
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_FLOAT_EQ(r.size.x, 50);  // "three four" is 10 characters
    EXPECT_FLOAT_EQ(r.size.y, 24);

    auto nb = LayoutText("one two\xC2\xA0three", Box(50, 100), m);
    EXPECT_EQ(Lines(nb), (std::vector<std::string>{"one", "two\xC2\xA0three"}));

    // A word longer than the box overflows on its own line instead of looping.
    auto longWord = LayoutText("a abcdefghijklmnop b", Box(30, 100), m);
    EXPECT_EQ(Lines(longWord), (std::vector<std::string>{"a", "abcdefghijklmnop", "b"}));
    EXPECT_TRUE(longWord.overflows);

    auto noWrap = Box(50, 100);
    noWrap.wrap = false;
    EXPECT_EQ(Lines(LayoutText("one two three four", noWrap, m)).size(), 1u);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    FixedTextMeasurer m;
    struct Case {
        TextAlignH h;
        TextAlignV v;
        float x, y;
    };
    // "ab" is 10 x 12 in a 100 x 60 box.
    const Case cases[] = {
        {TextAlignH::Left, TextAlignV::Top, 0, 0},
        {TextAlignH::Center, TextAlignV::Middle, 45, 24},
        {TextAlignH::Right, TextAlignV::Bottom, 90, 48},
    };
    for (auto& c : cases) {
        auto s = Box(100, 60);
        s.alignH = c.h;
        s.alignV = c.v;
        auto r = LayoutText("ab", s, m);
        ASSERT_EQ(r.runs.size(), 1u);
        EXPECT_FLOAT_EQ(r.runs[0].x, c.x);
        EXPECT_FLOAT_EQ(r.runs[0].y, c.y);
    }
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    FixedTextMeasurer m;
    auto s = Box(100, 30);
    s.autoSize = true;
    s.minSize = 8;
    s.maxSize = 40;
    s.wrap = false;
    // 10 characters: width 5 x size <= 100 -> size 20; height 1.2 x 20 = 24 fits.
    auto r = LayoutText("abcdefghij", s, m);
    EXPECT_FLOAT_EQ(r.fontSize, 20);
    EXPECT_FALSE(r.overflows);
    // Too long even at the minimum: the minimum, marked as overflowing.
    auto tooLong = LayoutText(std::string(100, 'x'), s, m);
    EXPECT_FLOAT_EQ(tooLong.fontSize, 8);
    EXPECT_TRUE(tooLong.overflows);
}

TEST(TextLayout, RichRunsAndSpritesShareTheLine) {
    FixedTextMeasurer m;
    auto r = LayoutText("<size=20>Hi</size> <sprite name=coin>x", Box(200, 100), m);
    ASSERT_EQ(r.runs.size(), 3u);
    EXPECT_EQ(r.runs[0].text, "Hi");
    EXPECT_EQ(r.runs[1].kind, TextRun::Kind::Sprite);
    // The sprite is one line height of its own style (10 px font -> 12 px).
    EXPECT_FLOAT_EQ(r.runs[1].width, 12);
    // Smaller text sits on the same baseline as the bigger one.
    EXPECT_FLOAT_EQ(r.runs[0].y + r.runs[0].baseline, r.runs[2].y + r.runs[2].baseline);
    EXPECT_EQ(Lines(r).size(), 1u);
}

TEST(TextLayout, RealFontsMeasureAndRenderWithoutAWindow) {
    auto& m = TtfTextMeasurer::Shared();
    if (!Fonts::Instance().Get(FontFace::Body, 20, false)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    TextStyle style;
    style.size = 20;
    float narrow = m.Advance("iii", FontFace::Body, style);
    float wide = m.Advance("WWW", FontFace::Body, style);
    EXPECT_GT(wide, narrow);
    style.bold = true;
    EXPECT_GT(m.Advance("WWW", FontFace::Body, style), wide);
    // Latin letters with accents and the no-break space have glyphs.
    EXPECT_GT(m.Advance("\xC3\xA9\xC3\xB1\xC3\xBC\xC2\xA0", FontFace::Body, style), 0);

    auto s = Box(200, 40, 20);
    s.color = Color(1, 0, 0);
    auto layout = LayoutText("Hello", s, m);
    SDL_Surface* surface = RasterizeText(layout, s, {2, Color::Black()});
    ASSERT_NE(surface, nullptr);
    EXPECT_GE(surface->w, 200);
    bool red = false, black = false;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            Color c = PixelAt(surface, x, y);
            if (c.a > 0.9f && c.r > 0.9f && c.g < 0.2f) red = true;
            if (c.a > 0.9f && c.r < 0.1f && c.g < 0.1f) black = true;
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(black) << "outline";
    SDL_FreeSurface(surface);
}
