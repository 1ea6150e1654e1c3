// The touch blocker stops UI and world touches; released objects get through
// one frame after their release.
#include "SceneFlowFixture.h"
#include "flow/scene/TouchBlocker.h"
#include "flow/screen/TouchForceSpriteOrdering.h"
#include "flow/start/GameLayers.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Each test starts with a core whose DecorScene has finished loading, a camera for world touches
// and a scene canvas of its own. Together with the core's overlay and top layer canvases this
// gives taps a target in each layer the tests compare.
class TouchBlockerTest : public SceneFlowWorld {
protected:
    void SetUp() override {
        SceneFlowWorld::SetUp();
        core = StartCore();
        core->LoadScene(SceneID::DecorScene, nullptr, {}, false, false);
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // with a null camera or scene canvas.
        ASSERT_TRUE(FinishLoad(*core, 20));
        camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->localPosition = {0, 0, -10};
        camera->AddComponent<engine::Camera>();
        sceneCanvas = engine::Canvas::Create("Scene Canvas", 0)->gameObject();
    }

    // A button at `at` (canvas units) that counts its clicks.
    GameObject* CountingButton(GameObject* parent, const char* name, Vector2 at, int& clicks) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->sizeDelta = {120, 60};
        o->rectTransform()->anchoredPosition = at;
        o->AddComponent<engine::Image>(engine::Sprite("ui_button"));
        // The handler keeps a reference to the caller's counter, so the counter must live as long
        // as taps can reach the button. Locals of a test body do, since the taps are made in that
        // body.
        o->AddComponent<engine::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
        return o;
    }
    // A world object of one unit square at `at` (world units) that counts presses.
    GameObject* CountingSprite(const char* name, Vector2 at, int layer, int& presses) {
        GameObject* o = GameObject::Create(name);
        o->transform()->localPosition = {at.x, at.y, 0};
        o->layer = layer;
        o->AddComponent<engine::BoxCollider2D>();
        o->AddComponent<engine::PressGesture>()->pressed.Subscribe([&presses](Vector2) { ++presses; });
        return o;
    }
    // Canvas units (centre origin, y up) and world units to screen pixels.
    static Vector2 ScreenOfCanvas(Vector2 p) { return {512 + p.x, 300 - p.y}; }
    // One world unit spans 100 pixels and one canvas unit a single pixel, both measured from the
    // screen point (512, 300). The y axis turns over because screen y grows downwards: world (3,
    // -1) lands on (812, 400), canvas (-300, 0) on (212, 300).
    static Vector2 ScreenOfWorld(Vector2 p) { return {512 + p.x * 100, 300 - p.y * 100}; }

    Core* core = nullptr;
    GameObject* camera = nullptr;
    GameObject* sceneCanvas = nullptr;
};

TEST_F(TouchBlockerTest, TheSwitchActivatesTheBlockerAndReadsBackItsValue) {
    GameObject* blocker = core->touchBlocker.Get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->name, "Touch Blocker");
    EXPECT_EQ(blocker->layer, engine::Layers::NameToLayer("TouchBlocker"));
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_FALSE(core->blockInput);
    // blockInput looks like a plain flag, but assigning it also switches the blocker object on or
    // off at once, with no frame in between.
    core->blockInput = true;
    EXPECT_TRUE(core->blockInput);
    EXPECT_TRUE(blocker->activeSelf());
    core->blockInput = false;
    EXPECT_FALSE(core->blockInput);
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(TouchBlockerTest, BlocksSceneAndWindowUiAndWorldTouchesButNotTheTopLayer) {
    int sceneClicks = 0, overlayClicks = 0, topClicks = 0, presses = 0;
    // The four targets lie apart on screen, at (212, 300), (512, 100), (812, 100) and (812, 400),
    // so each tap can reach just one of them and the counts tell which layer let it through.
    CountingButton(sceneCanvas, "Scene Button", {-300, 0}, sceneClicks);
    CountingButton(core->overlayCanvas.Get(), "Overlay Button", {0, 200}, overlayClicks);
    CountingButton(core->topLayerCanvas.Get(), "Top Button", {300, 200}, topClicks);
    CountingSprite("Sprite", {3, -1}, 0, presses);

    core->blockInput = true;
    Tap(ScreenOfCanvas({-300, 0}));
    Tap(ScreenOfCanvas({0, 200}));
    Tap(ScreenOfCanvas({300, 200}));
    Tap(ScreenOfWorld({3, -1}));
    EXPECT_EQ(sceneClicks, 0);
    EXPECT_EQ(overlayClicks, 0);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(presses, 0);
    // Scene code that hit-tests the world meets the blocker first.
    auto* hit = engine::Physics2D::OverlapPoint({3, -1});
    // The point asked for is the centre of the sprite's own collider, so getting the blocker back
    // shows that it is ordered ahead of the sprite.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject(), core->touchBlocker.Get());

    // The same points are tapped again without the blocker. Counts that now go from 0 to 1 prove
    // that the zeros above came from blocking and not from taps that missed.
    core->blockInput = false;
    Tap(ScreenOfCanvas({-300, 0}));
    Tap(ScreenOfCanvas({0, 200}));
    Tap(ScreenOfWorld({3, -1}));
    EXPECT_EQ(sceneClicks, 1);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(TouchBlockerTest, AReleasedButtonTakesTapsFromTheNextFrameOnUntilItIsRemoved) {
    int released = 0, other = 0;
    GameObject* button = CountingButton(core->overlayCanvas.Get(), "Released", {-200, 0}, released);
    CountingButton(core->overlayCanvas.Get(), "Other", {200, 0}, other);
    core->blockInput = true;

    core->SetUnblockableObject(button);
    EXPECT_TRUE(core->unblockableObjectsUI.empty());  // not yet: one frame later
    // Press and lift are pushed by hand with a frame after each, so that the press falls in the
    // very frame of the release call. Lifting the finger a frame later must not make a click out
    // of a press that was blocked.
    engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, ScreenOfCanvas({-200, 0})});
    Frames(1);
    engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, ScreenOfCanvas({-200, 0})});
    Frames(1);
    EXPECT_EQ(released, 0);  // pressed in the frame of the call: still blocked
    ASSERT_EQ(core->unblockableObjectsUI.size(), 1u);

    // The blocker is still on. The first tap gets through because of the release alone, and the
    // second shows that a neighbour on the same canvas stays blocked.
    Tap(ScreenOfCanvas({-200, 0}));
    Tap(ScreenOfCanvas({200, 0}));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(other, 0);

    core->RemoveUnblockableObject(button);
    Frames(1);  // the raycaster goes at the end of the frame
    Tap(ScreenOfCanvas({-200, 0}));
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(core->unblockableObjectsUI.empty());
}

TEST_F(TouchBlockerTest, AReleasedUiObjectKeepsACanvasOfItsOwnAndLosesOnlyTheRaycaster) {
    GameObject* withCanvas = GameObject::Create("With Canvas", core->overlayCanvas.Get(), true);
    withCanvas->AddComponent<engine::Canvas>();
    GameObject* plain = GameObject::Create("Plain", core->overlayCanvas.Get(), true);
    core->SetUnblockableObject(withCanvas);
    core->SetUnblockableObject(plain);
    Frames(1);
    // The handle id on record marks a canvas that was there before the release, which is the one
    // that has to survive the removal.
    EXPECT_EQ(core->unblockableObjectsHasCanvas.count(withCanvas->GetHandleId()), 1u);
    EXPECT_NE(withCanvas->GetComponent<UnblockableRaycaster>(), nullptr);
    EXPECT_NE(plain->GetComponent<UnblockableRaycaster>(), nullptr);

    // One object goes by single removal and the other by the clear, so the checks below cover both
    // ways out.
    core->RemoveUnblockableObject(withCanvas);
    core->ClearUnblockableObjects();
    Frames(1);
    EXPECT_NE(withCanvas->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(withCanvas->GetComponent<UnblockableRaycaster>(), nullptr);
    EXPECT_EQ(plain->GetComponent<UnblockableRaycaster>(), nullptr);
    EXPECT_TRUE(core->unblockableObjectsHasCanvas.empty());
}

TEST_F(TouchBlockerTest, AReleasedWorldObjectIsTheOnlyOneTheCameraTouchesUntilTheClear) {
    int item = 0, prop = 0, other = 0;
    GameObject* hidden = CountingSprite("Item", {-3, 1}, HiddenObjectContainerLayer, item);
    GameObject* world = CountingSprite("Prop", {0, 1}, 5, prop);
    GameObject* child = GameObject::Create("Child", world);
    CountingSprite("Other", {3, 1}, 0, other);
    core->blockInput = true;

    core->SetUnblockableObject(hidden);
    core->SetUnblockableObject(world);
    Frames(1);
    // The event mask has one bit per layer, so this value lets the camera touch the release layer
    // and no other.
    const uint32_t unblockable = 1u << UnblockableLayer;
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->eventMask, unblockable);
    EXPECT_EQ(world->layer, UnblockableLayer);
    // The child was never passed to SetUnblockableObject. It takes the release layer along with
    // its parent.
    EXPECT_EQ(child->layer, UnblockableLayer);
    Tap(ScreenOfWorld({-3, 1}));
    Tap(ScreenOfWorld({0, 1}));
    Tap(ScreenOfWorld({3, 1}));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(prop, 1);
    EXPECT_EQ(other, 0);

    // A single removal leaves the mask alone; the clear restores it.
    core->RemoveUnblockableObject(world);
    // The prop was created on layer 5 but goes to layer 0 here. The hidden item, by contrast, is
    // back on the layer it was created with after the clear.
    EXPECT_EQ(world->layer, 0);
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->eventMask, unblockable);
    core->ClearUnblockableObjects();
    EXPECT_EQ(hidden->layer, HiddenObjectContainerLayer);
    EXPECT_EQ(child->layer, UnblockableLayer);  // descendants keep the release layer
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->eventMask, engine::Layers::Everything);
    // The mask admits every layer again, but blockInput is still on, so this tap meets the blocker
    // and the count stays at 1.
    Tap(ScreenOfWorld({-3, 1}));
    EXPECT_EQ(item, 1);
}

TEST_F(TouchBlockerTest, AReleaseFollowedByAClearInTheSameFrameEndsReleased) {
    int clicks = 0;
    GameObject* button = CountingButton(core->overlayCanvas.Get(), "Button", {0, 0}, clicks);
    core->blockInput = true;
    core->SetUnblockableObject(button);
    // The release waits for the next frame, so the clear finds nothing to undo yet and the release
    // still takes effect afterwards. A clear in the same frame therefore does not cancel a
    // release.
    core->ClearUnblockableObjects();
    Frames(1);
    Tap(ScreenOfCanvas({0, 0}));
    EXPECT_EQ(clicks, 1);
    // An object destroyed before its release frame is not released at all.
    GameObject* gone = GameObject::Create("Gone", core->overlayCanvas.Get(), true);
    core->SetUnblockableObject(gone);
    // DestroyImmediate removes the object at once, so it is already gone when its pending release
    // comes up.
    GameObject::DestroyImmediate(gone);
    Frames(2);
    // The one entry is the button from above. Had the destroyed object been listed as well, the
    // size would be 2.
    EXPECT_EQ(core->unblockableObjectsUI.size(), 1u);
}

}  // namespace

namespace {

// Both colliders lie over the origin and nothing else tells them apart in depth, so the sorting
// orders decide: 5 is hit before 1.
TEST(TouchForceSpriteOrdering, PutsAColliderWithoutASpriteInFrontInTheHitOrder) {
    engine::Engine eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    auto make = [](const char* name, int order) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<engine::BoxCollider2D>();
        auto* ordering = o->AddComponent<TouchForceSpriteOrdering>();
        ordering->sortingOrder = order;
        return o;
    };
    make("Back", 1);
    GameObject* front = make("Front", 5);
    // The order is written after AddComponent has returned, so the component cannot have seen it
    // on creation. The frame gives it a chance to apply the value before the hit test.
    eng.RunFrame();
    auto* hit = engine::Physics2D::OverlapPoint({0, 0});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject(), front);
}

}  // namespace
