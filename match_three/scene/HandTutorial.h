#pragma once
// The tutorial hand: while the first-move tutorial's overlay shows and a
// hint is up, it slides again and again from below the hinted piece toward
// its move (the slide itself is HandSlide in ../kit/LevelDebugger.h). It
// sits in the board's frame, centred like the board, above the pieces.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace match_three {

class M3TutorialManager;

class HandTutorial : public engine::ComponentOf<HandTutorial> {
public:
    static constexpr const char* kTypeName = "HandTutorial";
    static constexpr float speed = 0.7f;  // board squares a second

    engine::Handle<M3TutorialManager> tutorialManager;

    void OnEnable() override { PrepareAnimateHand(); }

private:
    void PrepareAnimateHand();
    engine::Routine AnimateHand();
    // The hinted piece and its move in board squares; false before any hint
    // or while the tutorial's overlay is off.
    bool Tip(engine::Vector2& piece, engine::Vector2& direction);
    int tipItem = 0;  // piece id of the last hinted move
    engine::Vector2 tipDirection;
    void ShowPicture(bool shown);
};

}  // namespace match_three
