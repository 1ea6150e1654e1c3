// The software renderer paints a frame only where it differs from the one
// the target shows; every frame must still show exactly what painting all of
// its items shows.
#include "PresentationFixture.h"

#include <SDL.h>

#include <string_view>
#include <vector>

#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
struct Recorded {
    std::vector<std::size_t> frameHashes;  // one per frame
    long long mendedFrames = 0;
    long long paintedFrames = 0;
};

class ChangedAreaPaint : public engine::testing::PresentationTest {
protected:
    // A still backdrop, panel, scaled picture and scaled text; an image that
    // blinks every other frame for a while; a circle that moves under a
    // still bar and text, then stops.
    Recorded Play(bool keep, int frames) {
        Recorded run;
        SdlBackend backend;
        EXPECT_TRUE(backend.Open({.headless = true, .paintEveryFrame = true, .mendChangedAreas = keep}));
        GameObject* canvas = Canvas::Create("Canvas")->gameObject();
        Ui("Backdrop", canvas, {1024, 600})->AddComponent<Image>(Sprite("ui_white"))->color = Color(0.3f, 0.5f, 0.7f);
        Image* panel = Ui("Panel", canvas, {420, 300}, {-60, 0})->AddComponent<Image>(Sprite("ui_panel"));
        panel->type = Image::Type::Sliced;
        Ui("Face", canvas, {93, 93}, {-200, 100})->AddComponent<Image>(Sprite("character_woman"));
        GameObject* big = Ui("Big", canvas, {200, 40}, {0, 220});
        big->transform()->localScale = {1.4f, 1.4f, 1};
        big->AddComponent<Text>("Scaled words that run past their box");
        Image* blinker = Ui("Blinker", canvas, {60, 60}, {330, -180})->AddComponent<Image>(Sprite("ui_circle"));
        Image* mover = Ui("Mover", canvas, {80, 80}, {-300, 0})->AddComponent<Image>(Sprite("ui_circle"));
        mover->color = Color(1, 0.4f, 0.2f, 0.8f);
        Ui("Bar", canvas, {500, 24}, {0, 10})->AddComponent<Image>(Sprite("ui_bar"));
        Ui("Label", canvas, {300, 40}, {0, -40})->AddComponent<Text>("Hello");
        for (int i = 0; i < frames; ++i) {
            if (i < 24) mover->rectTransform()->anchoredPosition = {-300 + 17.3f * float(i), 3.1f * float(i % 5)};
            if (i < 14) blinker->color = i % 2 ? Color(1, 1, 1) : Color(0.2f, 0.9f, 0.3f);
            engine->RunFrame();
            SDL_Surface* shot = backend.Video().ReadFrame();
            EXPECT_NE(shot, nullptr);
            if (!shot) break;
            std::string_view bytes(static_cast<const char*>(shot->pixels), std::size_t(shot->pitch) * shot->h);
            run.frameHashes.push_back(std::hash<std::string_view>{}(bytes));
            SDL_FreeSurface(shot);
        }
        run.paintedFrames = backend.PaintedFrames();
        run.mendedFrames = backend.MendedFrames();
        backend.Close();
        GameObject::Destroy(canvas);
        engine->Scenes().ApplyPendingLoad();
        Frames(1);
        return run;
    }
};
}  // namespace

TEST_F(ChangedAreaPaint, EveryFrameShowsWhatAFullPaintShows) {
    constexpr int kFrames = 40;
    Recorded full = Play(false, kFrames);
    Recorded kept = Play(true, kFrames);
    ASSERT_EQ(full.frameHashes.size(), std::size_t(kFrames));
    ASSERT_EQ(kept.frameHashes.size(), full.frameHashes.size());
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(kept.frameHashes[i], full.frameHashes[i]) << "frame " << i;
    // While things move, the frame is mended where they were and are; the
    // rest stays as painted.
    EXPECT_GE(kept.mendedFrames, 20);
    EXPECT_EQ(full.mendedFrames, 0);
    EXPECT_EQ(kept.paintedFrames, full.paintedFrames);
    EXPECT_LT(kept.paintedFrames, kFrames) << "still frames are not painted again";
}
