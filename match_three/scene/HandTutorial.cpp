/*
 * Runs an endless routine that moves the hand picture along the last hinted move. Each round asks
 * Tip for a piece and direction, builds one slide from them and follows it to its end, one fixed
 * update at a time. Without a tip the picture is hidden and the routine asks again after the next
 * fixed update.
 */
#include "match_three/scene/HandTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "match_three/kit/LevelDebugger.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"

namespace match_three {

namespace {
engine::Vector2 DirectionOf(MoveDirection d) {
    switch (d) {
        case MoveDirection::Up: return {0, 1};
        case MoveDirection::Down: return {0, -1};
        case MoveDirection::Left: return {-1, 0};
        case MoveDirection::Right: return {1, 0};
        case MoveDirection::None: break;
    }
    return {0, 0};
}
}  // namespace

void HandTutorial::PrepareAnimateHand() {
    if (M3TutorialManager* t = tutorialManager.Get()) (void)t->GetItemsPositions();
    StartRoutine(AnimateHand());
}

bool HandTutorial::Tip(engine::Vector2& piece, engine::Vector2& direction) {
    const M3TutorialManager* t = tutorialManager.Get();
    const engine::GameObject* overlay = t ? t->tutorial.Get() : nullptr;
    if (!overlay || !overlay->activeInHierarchy()) return false;
    LevelManager* level = LevelManager::THIS.Get();
    const BoardView* view = level ? level->view.Get() : nullptr;
    if (!view) return false;
    // The search's last tip: the level hides its hint while the tutorial
    // talks, the hand keeps pointing at the move it was shown.
    if (const Hint* hint = level->ShownHint(); hint && hint->moving >= 0) {
        // The piece is kept by id rather than by cell, so its object can still be looked up after
        // the board has moved it.
        tipItem = level->GetBoard().ItemAt(hint->moving).id;
        tipDirection = DirectionOf(hint->direction);
    }
    // An id of 0 means no hint has been seen yet.
    const engine::GameObject* tip = tipItem ? view->PieceObject(tipItem) : nullptr;
    if (!tip) return false;
    // Dividing by kCell turns the anchored position into board squares; AnimateHand multiplies by
    // it again.
    piece = tip->rectTransform()->anchoredPosition * (1.0f / BoardView::kCell);
    direction = tipDirection;
    return true;
}

void HandTutorial::ShowPicture(bool shown) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) if (image->enabled() != shown) image->SetEnabled(shown);
}

engine::Routine HandTutorial::AnimateHand() {
    // Stops with the object (the routine is this component's).
    for (;;) {
        engine::Vector2 piece, direction;
        if (!Tip(piece, direction)) {
            ShowPicture(false);
            // Every pass has to wait, or the loop would never give control back.
            co_await engine::WaitForFixedUpdate();
            continue;
        }
        ShowPicture(true);
        // Fixed for the whole slide, so a new hint takes effect only on the next one.
        const HandSlide slide = HandSlide::For(piece, direction);
        const double startTime = engine::Time::time;
        bool arrived = false;
        while (!arrived) {
            const engine::Vector2 at = slide.At(static_cast<float>(engine::Time::time - startTime), &arrived);
            auto* rt = gameObject()->rectTransform();
            rt->anchoredPosition = at * BoardView::kCell;
            rt->UpdateLocalPosition();
            co_await engine::WaitForFixedUpdate();
        }
        co_await engine::WaitForFixedUpdate();
    }
}

}  // namespace match_three
