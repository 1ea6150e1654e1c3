#pragma once
// The first-move tutorial: while the tutorial dialogue runs, the pieces of
// the found swap are lifted above a dark overlay; the first accepted swap
// takes the highlight away for the rest of the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match_three/board/MoveSearch.h"

namespace engine {
class GameObject;
}

namespace match_three {

class M3TutorialManager : public engine::ComponentOf<M3TutorialManager> {
public:
    static constexpr const char* kTypeName = "M3TutorialManager";

    engine::Handle<engine::GameObject> tutorial;  // the overlay
    engine::Handle<engine::GameObject> hand;      // the sliding hand (HandTutorial)
    std::vector<int> items;                       // piece ids, farthest from the first first
    bool showed = false;
    // The swap being shown, while the highlight is up.
    Hint move;
    bool Highlighting() const;

    // Highlights the pieces of the current hint once.
    void CheckNewTarget();
    void DisableTutorial();
    // Where the tutorial hand points: each highlighted piece, offset by
    // (+1, -1) board units.
    std::vector<engine::Vector3> GetItemsPositions() const;
};

}  // namespace match_three
