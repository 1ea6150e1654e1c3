#include "PresentationFixture.h"

#include <cmath>

#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics2D.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
class Gestures : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>();
        target = GameObject::Create("Customer");
        target->AddComponent<BoxCollider2D>()->size = {2, 2};  // 200 x 200 px around the centre
        tap = target->AddComponent<TapGesture>();
        tap->tapped.Subscribe([this](Vector2) { ++taps; });
    }
    GameObject* target = nullptr;
    TapGesture* tap = nullptr;
    int taps = 0;
    const Vector2 centre{512, 300};
};
}  // namespace

TEST_F(Gestures, TapWithinTheLimitsButNotAfterADragOrAHold) {
    Tap(centre);
    EXPECT_EQ(taps, 1);

    // Moving past the distance limit (20 px) is a drag, not a tap, even when
    // the finger comes back.
    Down(centre);
    Move(centre + Vector2(30, 0));
    Move(centre);
    Up(centre);
    EXPECT_EQ(taps, 1);

    // A small wobble is still a tap.
    Down(centre);
    Move(centre + Vector2(8, 6));
    Up(centre + Vector2(8, 6));
    EXPECT_EQ(taps, 2);

    // Held longer than the time limit (0.5 s = 30 frames).
    Down(centre);
    Frames(40);
    Up(centre);
    EXPECT_EQ(taps, 2);

    // A touch that begins elsewhere is not this object's.
    Tap({50, 50});
    EXPECT_EQ(taps, 2);
}

TEST_F(Gestures, PanStartsAtTheThresholdAndReportsDeltas) {
    auto* pan = target->AddComponent<PanGesture>();
    std::vector<Vector2> deltas;
    int started = 0, completed = 0;
    pan->panStarted.Subscribe([&](Vector2) { ++started; });
    pan->panned.Subscribe([&](Vector2, Vector2 d) { deltas.push_back(d); });
    pan->panCompleted.Subscribe([&](Vector2) { ++completed; });
    Down(centre);
    Move(centre + Vector2(4, 0));
    EXPECT_EQ(started, 0);
    Move(centre + Vector2(12, 0));
    Move(centre + Vector2(20, 5));
    Up(centre + Vector2(20, 5));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[0], Vector2(12, 0));  // from the start of the touch
    EXPECT_EQ(deltas[1], Vector2(8, 5));   // from the previous position
    EXPECT_EQ(taps, 0);
}

TEST_F(Gestures, PinchFromTwoTouchesAndTheWheel) {
    auto* pinch = target->AddComponent<PinchGesture>();
    float scale = 1;
    Vector2 lastCentre;
    pinch->pinched.Subscribe([&](float f, Vector2 c) {
        scale *= f;
        lastCentre = c;
    });
    Down(centre - Vector2(50, 0), 0);
    Down(centre + Vector2(50, 0), 1);
    Move(centre - Vector2(75, 0), 0);
    Move(centre + Vector2(75, 0), 1);
    Move(centre + Vector2(100, 0), 1);
    EXPECT_TRUE(pinch->IsPinching());
    // From 100 px apart to 175: the factors multiply up to the ratio.
    EXPECT_NEAR(scale, 1.75f, 1e-4f);
    EXPECT_NEAR(lastCentre.x, 512 + 12.5f, 1e-3f);
    Up(centre, 1);
    EXPECT_FALSE(pinch->IsPinching());
    Up(centre, 0);
    EXPECT_EQ(taps, 0) << "two fingers are not a tap";

    scale = 1;
    Input::PushPointer({PointerEvent::Type::Wheel, -1, centre, 2});
    Frames();
    EXPECT_NEAR(scale, 1.21f, 1e-4f);
}

TEST_F(Gestures, MetaGestureReportsEveryTouchAndUiTakesItsTouches) {
    GameObject* scene = GameObject::Create("Scene Input");
    auto* meta = scene->AddComponent<MetaGesture>();
    meta->fullscreen = true;
    std::vector<std::string> seen;
    meta->touchBegan.Subscribe([&](const Touch& t) { seen.push_back("began " + std::to_string(t.id)); });
    meta->touchMoved.Subscribe([&](const Touch& t) {
        seen.push_back("moved " + std::to_string(int(t.previousPosition.x)) + "->" + std::to_string(int(t.position.x)));
    });
    meta->touchEnded.Subscribe([&](const Touch& t) { seen.push_back("ended " + std::to_string(t.id)); });
    Down({100, 100}, 3);
    Move({110, 100}, 3);
    Move({110, 100}, 3);  // no change, no event
    Up({120, 100}, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 3", "moved 100->110", "ended 3"}));

    // A touch on a UI graphic belongs to the UI.
    Canvas* canvas = Canvas::Create("Canvas");
    Ui("Button", canvas->gameObject(), {100, 100})->AddComponent<Image>();
    seen.clear();
    Tap(centre);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(taps, 0);
}
