#include "match_three/scene/HandTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"

namespace match_three {

engine::Vector2 HandTutorial::SlideAt(engine::Vector2 start, engine::Vector2 end, float elapsed, float speed,
                                      bool* done) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float frac = distance > 0 ? elapsed * speed / distance : 1.0f;
    if (done) *done = frac >= 1;
    const float t = std::clamp(frac, 0.0f, 1.0f);
    return {start.x + dx * t, start.y + dy * t};
}

void HandTutorial::OnEnable() { PrepareAnimateHand(); }

// The hand starts half a square below the moving piece, the way a finger
// covers what it presses.
void HandTutorial::PrepareAnimateHand() {
    waitOneStep = false;
    startTime = engine::Time::time;
    M3TutorialManager* tutorial = tutorialManager.Get();
    LevelManager* level = LevelManager::THIS.Get();
    BoardView* view = level ? level->view.Get() : nullptr;
    if (!tutorial || !view || tutorial->move.moving < 0) return;
    const Board& b = level->GetBoard();
    const int col = b.ColOf(tutorial->move.moving), row = b.RowOf(tutorial->move.moving);
    engine::Vector2 step{0, 0};
    switch (tutorial->move.direction) {
        case MoveDirection::Up: step = {0, 1}; break;
        case MoveDirection::Down: step = {0, -1}; break;
        case MoveDirection::Left: step = {-1, 0}; break;
        case MoveDirection::Right: step = {1, 0}; break;
        case MoveDirection::None: break;
    }
    const engine::Vector2 at = view->LocalPointOfCell(col, row);
    const float cell = BoardView::kCell;
    startPos = {at.x, at.y - 0.5f * cell};
    endPos = {at.x + step.x * cell / 1.3f, at.y + step.y * cell / 1.3f - 0.5f * cell};
}

void HandTutorial::Update() {
    if (waitOneStep) {
        PrepareAnimateHand();
        return;
    }
    bool done = false;
    const engine::Vector2 p = SlideAt(startPos, endPos, engine::Time::time - startTime, kSpeed * BoardView::kCell, &done);
    if (auto* rt = gameObject()->rectTransform()) {
        rt->anchoredPosition = p;
        rt->UpdateLocalPosition();
    }
    waitOneStep = done;
}

}  // namespace match_three
