#pragma once
// The tutorial hand: while the first-move tutorial shows its swap, a hand
// slides from the moving piece a little way in the direction of the move,
// over and over.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace match_three {

class M3TutorialManager;

class HandTutorial : public engine::ComponentOf<HandTutorial> {
public:
    static constexpr const char* kTypeName = "HandTutorial";
    static constexpr float kSpeed = 0.7f;  // squares per second

    engine::Handle<M3TutorialManager> tutorialManager;

    // Where the hand is `elapsed` seconds into a slide from `start` toward
    // `end` (1 / 1.3 of a square along the move); `done` once it arrived.
    static engine::Vector2 SlideAt(engine::Vector2 start, engine::Vector2 end, float elapsed, float speed, bool* done);

    void OnEnable() override;
    void Update() override;

private:
    void PrepareAnimateHand();
    engine::Vector2 startPos, endPos;
    float startTime = 0;
    bool waitOneStep = false;
};

}  // namespace match_three
