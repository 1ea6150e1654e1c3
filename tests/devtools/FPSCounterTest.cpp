// The frame counter's figures.
#ifdef DWELLORY_DEVELOPMENT

#include "DevToolsFixture.h"
#include "game/devtools/FPSCounter.h"
#include "engine/core/GameObject.h"

TEST_F(DevToolsTest, TheFrameCounterShowsTheAverageRateEachHalfSecond) {
    struct Case {
        float frameTime, timeScale;
        // The frame rate times the time scale, to two decimals: 30 frames a second at scale 0.5
        // show as 15.00, and stopped game time shows 0.00.
        const char* shown;
    } cases[] = {{1.0f / 60, 1, "60.00"}, {1.0f / 60, 0, "0.00"}, {1.0f / 30, 0.5f, "15.00"}, {0.1f, 1, "10.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto* object = engine::GameObject::Create("FPS", nullptr, true);
        auto* text = object->AddComponent<engine::Text>();
        auto* counter = object->AddComponent<FPSCounter>();
        counter->Start();
        // Frames in half a second, rounded to nearest because the cast cuts off: 1/60 gives 30,
        // 0.1 gives 5.
        const int frames = static_cast<int>(0.5f / c.frameTime + 0.5f);
        for (int i = 0; i < frames - 1; ++i) counter->Tick(c.frameTime, c.timeScale);
        EXPECT_EQ(text->text, "");
        counter->Tick(c.frameTime, c.timeScale);
        counter->Tick(c.frameTime, c.timeScale);  // float steps may need one more
        EXPECT_EQ(text->text, c.shown);
        // One of the last two ticks wrote the figure and reset the count, so at most the other one
        // is in it.
        EXPECT_LE(counter->frames, 1);
    }
}

TEST_F(DevToolsTest, TheFrameCounterSkipsFramesThatTookNoTime) {
    auto* object = engine::GameObject::Create("FPS", nullptr, true);
    auto* text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<FPSCounter>();
    counter->Start();
    // Frames of no length never add up to half a second, and counting them would raise the next
    // average.
    for (int i = 0; i < 100; ++i) counter->Tick(0, 1);
    EXPECT_EQ(counter->frames, 0);
    EXPECT_EQ(text->text, "");
}

TEST_F(DevToolsTest, TheFrameCounterWithoutATextSaysSoAndStops) {
    engine::LogCapture capture;
    auto* counter = engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
    Frames();
    EXPECT_TRUE(capture.Contains("UtilityFramesPerSecond needs a Text component!"));
    EXPECT_FALSE(counter->enabled());
}

#endif
