// Fitting the frame to screens of several shapes: the scaler's match, the two
// covers and the world camera.
#include <cmath>

#include "SceneFlowFixture.h"
#include "flow/screen/CameraFitting.h"
#include "flow/screen/ScreenFit.h"
#include "flow/screen/SideCoverController.h"
#include "engine/render/Camera.h"

namespace {

// One screen and the values expected for it, measured against the design frame of 1024 x 600.
struct ShapeCase {
    const char* name;
    ScreenSize screen;
    float match;        // without invert
    bool wide;
    // The empty band on one side over the cover's height of 150 in screen pixels. For 2048 x 960
    // the frame is 960 / 600 * 1024 = 1638.4 wide, leaving 204.8 on each side; the cover is 150 *
    // 2048 / 1024 = 300, so the scale is 204.8 / 300. It is 0 when the frame fills the screen.
    float bandScale;
    // Half the frame, 512 across or 300 up; the second cover sits at the same distance with the
    // opposite sign.
    float coverOffset;  // x of the first cover when wide, y otherwise
    // Height over width, divided by the frame's 0.5859375, times the base size 3. For 1024 x 768
    // that is 0.75 / 0.5859375 * 3 = 3.84.
    float orthographic;  // < 0: the camera keeps its size
};

const ShapeCase kShapes[] = {
    {"the frame itself", {1024, 600}, 0, false, 0, 300, 3},
    {"twice the frame", {2048, 1200}, 0, false, 0, 300, 3},
    {"wide phone 2048 x 960", {2048, 960}, 1, true, 204.8f / 300, -512, -1},
    {"very wide 2400 x 1080", {2400, 1080}, 1, true, (2400 - 1080 / 600.0f * 1024) * 0.5f / (150 * 2400 / 1024.0f), -512, -1},
    {"tablet 1024 x 768", {1024, 768}, 0, false, 0.4375f, 300, 3.84f},
    // Slightly wider than the frame, yet close enough for the camera to fit.
    {"nearly the frame 1000 x 580", {1000, 580}, 1, true, (1000 - 580 / 600.0f * 1024) * 0.5f / (150 * 1000 / 1024.0f), -512, 0.58f / 0.5859375f * 3},
    {"portrait 600 x 1024", {600, 1024}, 0, false, (1024 - 600 / 1024.0f * 600) * 0.5f / (150 * 1024 / 600.0f), 300, 1024 / 600.0f / 0.5859375f * 3},
};

TEST(ScreenFitTable, MatchCoversAndCameraForEveryShape) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenFit::CanvasMatchValue(c.screen, false), c.match);
        // Inverting swaps the two ends, 0 for 1 and 1 for 0.
        EXPECT_EQ(ScreenFit::CanvasMatchValue(c.screen, true), 1 - c.match);

        ScreenFit::SideCoverLayout layout = ScreenFit::LayoutSideCovers(c.screen, 150);
        EXPECT_EQ(layout.wide, c.wide);
        EXPECT_NEAR(layout.bandScale, c.bandScale, 1e-4);
        EXPECT_NEAR(layout.first.localScale.y, c.bandScale, 1e-4);
        // The second cover is the first one mirrored, hence the negative scale of the same amount.
        EXPECT_NEAR(layout.second.localScale.y, -c.bandScale, 1e-4);
        EXPECT_EQ(layout.first.localScale.x, 1);
        // On a wide screen the covers are turned by a quarter, so their y scale fills the band
        // sideways while x stays at 1.
        EXPECT_EQ(layout.first.localRotation, c.wide ? 90 : 0);
        EXPECT_EQ(layout.second.localRotation, layout.first.localRotation);
        const float first = c.wide ? layout.first.localPosition.x : layout.first.localPosition.y;
        const float second = c.wide ? layout.second.localPosition.x : layout.second.localPosition.y;
        EXPECT_NEAR(first, c.coverOffset, 1e-3);
        EXPECT_NEAR(second, -c.coverOffset, 1e-3);

        std::optional<float> size = ScreenFit::OrthographicSizeFor(c.screen);
        if (c.orthographic < 0) {
            EXPECT_FALSE(size.has_value());
        } else {
            // An ASSERT, because reading an empty optional below would be undefined.
            ASSERT_TRUE(size.has_value());
            EXPECT_NEAR(*size, c.orthographic, 1e-3);
        }
    }
}

class ScreenFitScene : public SceneFlowWorld {};

TEST_F(ScreenFitScene, TheFirstSceneBuildsTheCoversOnceAndTheyRefitAfterEverySceneChange) {
    ScreenSize screen{2048, 960};
    // The lambda holds screen by reference, so a later assignment changes what the fitting sees
    // without a new source.
    GameScreen::SetSizeSource([&] { return screen; });
    eng->Scenes().LoadScene(static_cast<int>(SceneID::InitScene));
    Frames(3);
    EXPECT_EQ(ActiveSceneName(), "TitleScene");

    engine::GameObject* canvas = engine::GameObject::Find("Side Cover Canvas", true);
    ASSERT_NE(canvas, nullptr);
    // The first scene gives way to the title at once, so the canvas must be one that outlives
    // scene changes.
    EXPECT_TRUE(IsPersistent(canvas));
    auto* controller = canvas->GetComponent<SideCoverController>();
    ASSERT_NE(controller, nullptr);
    engine::GameObject* left = controller->sideCover.Get();
    engine::GameObject* right = controller->sideCover2.Get();
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->name, "Side Cover");
    EXPECT_EQ(right->name, "Side Cover 2");
    EXPECT_EQ(left->rectTransform()->pivot, (engine::Vector2{0.5f, 1}));
    EXPECT_NEAR(left->transform()->localScale.y, 204.8f / 300, 1e-4);
    EXPECT_EQ(left->transform()->localRotation, 90);
    EXPECT_NEAR(left->rectTransform()->anchoredPosition.x, -512, 1e-3);
    EXPECT_NEAR(right->rectTransform()->anchoredPosition.x, 512, 1e-3);

    // A taller screen by the next scene change: the covers move above and below.
    screen = {1024, 768};
    // Running the first scene again must reuse the canvas. The left and right pointers from before
    // stay in use below to prove that the same covers moved.
    eng->Scenes().LoadScene(static_cast<int>(SceneID::InitScene));
    Frames(3);
    EXPECT_EQ(CountNamed("Side Cover Canvas"), 1);
    EXPECT_EQ(left->transform()->localRotation, 0);
    EXPECT_NEAR(left->transform()->localScale.y, 0.4375f, 1e-4);
    EXPECT_NEAR(left->rectTransform()->anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(right->rectTransform()->anchoredPosition.y, -300, 1e-3);
}

TEST_F(ScreenFitScene, TheSceneCameraOpensUpOnATallerScreenAndKeepsItsSizeOnAWiderOne) {
    RegisterGameScenes({});  // the empty scenes, with their cameras
    StartCore();
    ScreenSize screen{1024, 768};
    GameScreen::SetSizeSource([&] { return screen; });
    eng->Scenes().LoadScene(static_cast<int>(SceneID::DecorScene));
    Frames(2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The load alone fits the camera; no resolution event has been raised yet.
    EXPECT_NEAR(camera->orthographicSize, 3.84f, 1e-4);
    EXPECT_NEAR(camera->aspect, ScreenFit::kDesignAspect, 1e-6);

    screen = {2048, 960};
    // A wide screen leaves the size as it finds it, so it would stay at 3.84. Setting 3 by hand
    // gives the next check a known value to find untouched.
    camera->orthographicSize = 3;
    // Changing the variable tells nobody; the event makes the camera fit again.
    Singleton<Core>::Instance()->onResolutionChanged.Raise();
    EXPECT_EQ(camera->orthographicSize, 3);
    screen = {1000, 580};
    Singleton<Core>::Instance()->onResolutionChanged.Raise();
    // Slightly wider than the frame, this screen is still fitted: 0.58 / 0.5859375 * 3 is about
    // 2.97, a little below 3.
    EXPECT_NEAR(camera->orthographicSize, 0.58f / 0.5859375f * 3, 1e-3);
}

}  // namespace
