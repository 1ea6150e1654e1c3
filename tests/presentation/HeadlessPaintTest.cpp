// Headless runs paint a frame only when its pixels are asked for, and the
// software painter skips what cannot show and draws from scaled copies; the
// picture must not depend on any of that.
#include "PresentationFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/render/DrawCulling.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/showcase/Showcase.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
// What one run leaves behind: the screenshot's pixels row by row, empty if the file could not be
// loaded, and the number of frames painted, so that two runs can be compared both for their
// picture and for the work they did.
struct Shot {
    std::vector<Uint32> pixels;
    long long paintedFrames = 0;
};

// The showcase after `frames` frames, as its screenshot file reads back.
Shot ShowcaseShot(bool paintEveryFrame, int frames) {
    Shot shot;
    // A manual clock instead of real time lets two runs with the same frame count reach the same
    // point in every tween; otherwise their pixels could not be compared exactly.
    Engine eng(std::make_unique<ManualClock>(), Engine::Options{true});
    SdlBackend backend;
    EXPECT_TRUE(backend.Open({.headless = true, .paintEveryFrame = paintEveryFrame}));
    eng.Scenes().Register(0, "Showcase", [] { BuildShowcaseScene({120, 10}); });
    eng.Scenes().LoadScene(0);
    for (int i = 0; i < frames; ++i) eng.RunFrame();
    // The paint mode and the frame count are part of the name, so the four shots of the test below
    // do not overwrite one another: painting every frame for 40 frames gives
    // dwellory_headless_1_40.png.
    auto path = (std::filesystem::temp_directory_path() /
                 ("dwellory_headless_" + std::to_string(paintEveryFrame) + "_" + std::to_string(frames) + ".png"))
                    .string();
    EXPECT_TRUE(backend.SaveScreenshot(path));
    // Read after the screenshot, so the count includes a paint that the screenshot itself caused.
    shot.paintedFrames = backend.PaintedFrames();
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
        // One fixed 32-bit format makes a pixel exactly one Uint32, whatever format the image
        // loader chose.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        for (int y = 0; argb && y < argb->h; ++y) {
            // Rows lie pitch bytes apart, which can be more than 4 * w, so the row address is
            // worked out in bytes and w pixels are copied. Padding bytes would otherwise end up in
            // the comparison.
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            shot.pixels.insert(shot.pixels.end(), row, row + argb->w);
        }
        if (argb) SDL_FreeSurface(argb);
        SDL_FreeSurface(loaded);
    }
    if (!std::getenv("DWELLORY_KEEP_SHOTS")) std::filesystem::remove(path);
    // The backend closes first and the presentation is uninstalled while the engine still exists.
    // Tweens are shared by the whole process, so they are cleared before the next run builds its
    // scene.
    backend.Close();
    UninstallPresentation(eng);
    eng.Shutdown();
    Tweens::Clear();
    return shot;
}
}  // namespace

// Runs the same scene twice per frame count, once painting all along and once painting on demand,
// and wants identical pixels from different amounts of painting.
TEST(HeadlessPaint, AScreenshotShowsWhatPaintingEveryFrameShows) {
    // Frame 3: pop-ins growing, no copies made yet; frame 40: settled.
    for (int frames : {3, 40}) {
        Shot painted = ShowcaseShot(true, frames);
        Shot unwatched = ShowcaseShot(false, frames);
        // Has to stop the test on failure: the loop below indexes both vectors by the first one's
        // size, and two empty shots would count as equal.
        ASSERT_EQ(painted.pixels.size(), 1024u * 600u) << frames;
        ASSERT_EQ(unwatched.pixels.size(), painted.pixels.size()) << frames;
        std::size_t differ = 0;
        // Adding up the mismatches reports a failure as one number; comparing the vectors directly
        // could print hundreds of thousands of pixels.
        for (std::size_t i = 0; i < painted.pixels.size(); ++i) differ += painted.pixels[i] != unwatched.pixels[i];
        EXPECT_EQ(differ, 0u) << "after " << frames << " frames";
        EXPECT_EQ(unwatched.paintedFrames, 1) << "only the screenshot paints";
        EXPECT_GT(painted.paintedFrames, 1);
    }
}

namespace {
// One still panel with paintEveryFrame switched on. On-demand painting is therefore out of play,
// and a frame that goes unpaintted can be put down to the picture not having changed.
class UnchangedFrames : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        ASSERT_TRUE(backend.Open({.headless = true, .paintEveryFrame = true}));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        panel = Ui("Panel", canvas, {300, 200})->AddComponent<Image>(Sprite("ui_panel"));
    }
    void TearDown() override {
        // The backend has to close while the engine still exists; the base class destroys the
        // engine.
        backend.Close();
        PresentationTest::TearDown();
    }
    SdlBackend backend;
    Image* panel = nullptr;
};
}  // namespace

TEST_F(UnchangedFrames, AreNotPaintedAgainButAChangeIs) {
    Frames(10);
    long long settled = backend.PaintedFrames();
    EXPECT_LE(settled, 3) << "a still picture is painted until it settles, then kept";
    Frames(10);
    EXPECT_EQ(backend.PaintedFrames(), settled);
    panel->color = Color(1, 0, 0, 1);
    Frames(1);
    // Exactly one more: the changed frame is painted once, on the very next frame.
    EXPECT_EQ(backend.PaintedFrames(), settled + 1);
}

// Covers the two culling questions: CanShow asks whether a single item can reach the frame at all,
// and FirstUncovered gives the index from which a list has to be painted because an item there
// hides everything before it.
TEST(DrawCulling, SkipsWhatCannotShowAndWhatIsCovered) {
    const Rect frame{0, 0, 1024, 600};
    auto quad = [](Rect dst) {
        DrawItem item;
        item.dst = dst;
        item.sprite = "s";
        return item;
    };
    struct Case {
        const char* what;
        DrawItem item;
        bool shows;
    };
    // Unturned it spans x 1030 to 1130, wholly right of the 1024 px frame. Half a turn about the
    // middle of its left edge makes it span 930 to 1030, so testing the plain rect would wrongly
    // drop it.
    DrawItem turned = quad({1030, 100, 100, 20});  // its long side turns back into the frame
    turned.pivot = {0, 10};
    turned.rotation = 180;
    // The rect itself is inside the frame, but it ends at 150 and the clip starts at 400, so
    // nothing of it is left.
    DrawItem clippedAway = quad({100, 100, 50, 50});
    clippedAway.clipped = true;
    clippedAway.clip = {400, 400, 50, 50};
    DrawItem invisible = quad({100, 100, 50, 50});
    invisible.color.a = 0;
    // This spans x -60 to -10, just like the plain quad "left of the frame" below; that one is
    // dropped while the text is kept.
    DrawItem text = quad({-60, 100, 50, 20});  // glyphs and outline may reach past the rect
    text.kind = DrawItem::Kind::Text;
    const Case cases[] = {
        {"inside", quad({100, 100, 50, 50}), true},
        {"touching the edge from outside", quad({1024, 0, 50, 50}), false},
        {"left of the frame", quad({-60, 100, 50, 50}), false},
        {"turned into the frame", turned, true},
        {"clipped away", clippedAway, false},
        {"transparent", invisible, false},
        {"text near the edge", text, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CanShow(c.item, frame), c.shows) << c.what;

    // Tells FirstUncovered which sprites have no see-through pixels. Full-frame quads named "s"
    // are not among them, so they hide nothing despite their size.
    auto opaque = [](const std::string& name) { return name == "wall"; };
    // Spans -10 to 1090 by -10 to 690, so it reaches past the 1024 x 600 frame on all four sides.
    DrawItem wall = quad({-10, -10, 1100, 700});
    wall.sprite = "wall";
    DrawItem glass = wall;
    glass.sprite = "glass";
    DrawItem faded = wall;
    faded.color.a = 0.5f;
    DrawItem curtain;
    curtain.kind = DrawItem::Kind::SolidRect;
    curtain.dst = frame;
    DrawItem small = quad({0, 0, 500, 600});
    small.sprite = "wall";
    // The last full cover wins: the wall at index 1 here, the curtain at index 2 in the next list.
    // The quad after it does not count, and the covering item itself must still be painted.
    EXPECT_EQ(FirstUncovered({quad(frame), wall, quad(frame)}, frame, opaque), 1u);
    EXPECT_EQ(FirstUncovered({quad(frame), wall, curtain, quad(frame)}, frame, opaque), 2u);
    EXPECT_EQ(FirstUncovered({quad(frame), glass, faded, small}, frame, opaque), 0u)
        << "see-through, faded or smaller than the frame hides nothing";
}

TEST(HeadlessPaint, ASceneTakesItsImagesAlongWhenTheNextLoads) {
    Engine eng(std::make_unique<ManualClock>(), Engine::Options{true});
    SdlBackend backend;
    ASSERT_TRUE(backend.Open({.headless = true, .paintEveryFrame = true}));
    SpriteProvider& sprites = SpriteProvider::Instance();
    // Returns a scene builder that holds its own copy of the names, because it runs later, when
    // the scene loads, and the parameter is gone by then.
    auto scene = [](std::vector<std::string> names) {
        return [names] {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            float x = -400;
            for (auto& n : names) {
                GameObject* o = GameObject::Create(n, canvas, true);
                o->rectTransform()->sizeDelta = {64, 64};
                // x moves on before it is used, so the images sit side by side at -320, -240 and
                // so on, 16 units apart.
                o->rectTransform()->anchoredPosition = {x += 80, 0};
                o->AddComponent<Image>(Sprite(n));
            }
        };
    };
    eng.Scenes().Register(0, "Many", scene({"coin", "gem", "star", "ui_panel", "ui_button", "room_living"}));
    eng.Scenes().Register(1, "Few", scene({"coin"}));
    eng.Scenes().LoadScene(0);
    // LoadScene only asks for the load; running frames carries it out and paints the scene, which
    // is when the images get made.
    for (int i = 0; i < 3; ++i) eng.RunFrame();
    EXPECT_GE(sprites.MadeImages(), 6u);
    // Kept as a plain number, so that it can be compared after the scene change to tell a kept
    // image from one made again.
    const int coinVersion = sprites.Get("coin").version;
    eng.Scenes().LoadScene(1);
    for (int i = 0; i < 3; ++i) eng.RunFrame();
    for (const char* gone : {"gem", "room_living"}) EXPECT_FALSE(sprites.Made(gone)) << gone;
    // The window pieces stay, and so does what the next scene draws.
    for (const char* kept : {"ui_panel", "ui_button", "coin"}) EXPECT_TRUE(sprites.Made(kept)) << kept;
    EXPECT_EQ(sprites.Get("coin").version, coinVersion) << "kept, not made again";
    // The rest comes back on first use.
    EXPECT_GT(sprites.Get("gem").version, coinVersion);
    EXPECT_TRUE(sprites.Made("gem"));
    backend.Close();
    UninstallPresentation(eng);
    eng.Shutdown();
    Tweens::Clear();
}
