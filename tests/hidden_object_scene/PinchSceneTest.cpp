// Two fingers on the play field, as the touch library delivers them: the
// zoom follows the spread between them, held between 1 and 1.5, no zoom or
// pan while a hint runs, and lifting a finger after a pinch finds nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/HOTouch.h"

namespace {

class Pinch : public ::testing::Test {
protected:
    engine::Engine eng{std::make_unique<engine::ManualClock>(), engine::Engine::Options{true}};
    engine::GameObject* field = nullptr;
    HOSystem* system = nullptr;
    HOTouch* touch = nullptr;
    engine::GameObject* spot = nullptr;  // a hit area with no object: a wrong click when tapped

    void SetUp() override {
        engine::Log::SetEcho(false);
        field = engine::GameObject::Create("HO Items Container");
        system = field->AddComponent<HOSystem>();
        touch = field->AddComponent<HOTouch>();
        spot = engine::GameObject::Create("Shading Zone", field);
        spot->layer = HOSystem::kObjectLayer;
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    static engine::Touch Finger(int id, engine::Vector2 at, engine::GameObject* hit = nullptr) {
        engine::Touch t;
        t.id = id;
        t.position = t.startPosition = t.previousPosition = at;
        t.hit = hit;
        return t;
    }
    void Move(int id, engine::Vector2 at) { touch->TouchMoved(Finger(id, at), 0.1); }
    float Zoom() const { return field->transform()->localScale.x; }
};

TEST_F(Pinch, SpreadingZoomsInHeldBetweenOneAndOneAndAHalf) {
    touch->TouchBegan(Finger(1, {400, 300}), 0);
    touch->TouchBegan(Finger(2, {600, 300}), 0);
    Move(2, {630, 300});  // 30 pixels further apart: 0.3 world units
    EXPECT_NEAR(Zoom(), 1.3f, 1e-4);
    EXPECT_NEAR(system->zoomValue, 1.3f, 1e-4);
    EXPECT_TRUE(system->zoomUsed);
    Move(1, {300, 300});  // another 100 pixels: past the limit
    EXPECT_FLOAT_EQ(Zoom(), HOSystem::kZoomMax);
    Move(1, {500, 300});  // closer than at the start
    EXPECT_FLOAT_EQ(Zoom(), 1);
    EXPECT_FLOAT_EQ(field->transform()->localScale.y, Zoom()) << "the same on every axis";
}

TEST_F(Pinch, NeitherZoomNorPanWhileAHintRuns) {
    system->totalHintShowing = 1;
    touch->TouchBegan(Finger(1, {400, 300}), 0);
    touch->TouchBegan(Finger(2, {600, 300}), 0);
    const engine::Vector3 before = field->transform()->localPosition;
    Move(1, {300, 250});
    Move(2, {700, 350});
    EXPECT_FLOAT_EQ(Zoom(), 1);
    EXPECT_FALSE(system->zoomUsed);
    EXPECT_EQ(field->transform()->localPosition.x, before.x);
    EXPECT_EQ(field->transform()->localPosition.y, before.y);
}

TEST_F(Pinch, APinchIsNoTap) {
    // A quick tap on the spot is a wrong click...
    touch->TouchBegan(Finger(1, {500, 300}, spot), 0);
    touch->TouchEnded(Finger(1, {500, 300}, spot), 0.1);
    EXPECT_EQ(system->penalty.penaltyCounter, 1);
    // ...but two fingers that pinched and lift again are not.
    touch->TouchBegan(Finger(1, {500, 300}, spot), 1);
    touch->TouchBegan(Finger(2, {600, 300}), 1);
    Move(2, {640, 300});
    touch->TouchEnded(Finger(2, {640, 300}), 1.1);
    touch->TouchEnded(Finger(1, {500, 300}, spot), 1.1);
    EXPECT_EQ(system->penalty.penaltyCounter, 1);
}

}  // namespace
