/*
 * Shows the first-move tutorial once, around the hint the level is showing. CheckNewTarget copies
 * that hint, lifts its pieces above the overlay and turns on the hand; a hint must already be up,
 * or it does nothing. DisableTutorial, called by the level on a match, puts the same pieces back
 * and closes the tutorial for good.
 */
#include "match_three/scene/M3TutorialManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"

namespace match_three {

void M3TutorialManager::CheckNewTarget() {
    LevelManager* level = LevelManager::THIS.Get();
    if (showed || !level) return;
    const Hint* hint = level->ShownHint();
    if (!hint) return;
    const Board& b = level->GetBoard();
    move = *hint;
    items.clear();
    const int first = hint->items[0];
    std::vector<std::pair<int, int>> byDistance;  // (distance, cell)
    for (int i = 0; i < hint->count; ++i) {
        const int cell = hint->items[static_cast<size_t>(i)];
        if (cell < 0) continue;
        const int dc = cell % b.maxCols - first % b.maxCols, dr = cell / b.maxCols - first / b.maxCols;
        byDistance.push_back({dc * dc + dr * dr, cell});
    }
    // Farthest from the first hinted piece comes first, by squared distance. With 9 columns and
    // first cell 20, cell 22 scores 4 and cell 30 scores 1 + 1 = 2, giving 22, 30, 20.
    std::stable_sort(byDistance.begin(), byDistance.end(), [](auto a, auto c) { return a.first > c.first; });
    for (auto [d, cell] : byDistance) items.push_back(b.ItemAt(cell).id);
    if (engine::GameObject* overlay = tutorial.Get()) overlay->SetActive(true);
    if (BoardView* v = level->view.Get()) v->Lift(items, true);
    if (engine::GameObject* h = hand.Get()) h->SetActive(true);
}

void M3TutorialManager::DisableTutorial() {
    if (showed) return;
    engine::GameObject* overlay = tutorial.Get();
    // Matches made before the overlay was shown must not use up the tutorial.
    if (!overlay || !overlay->activeSelf()) return;
    overlay->SetActive(false);
    if (engine::GameObject* h = hand.Get()) h->SetActive(false);
    LevelManager* level = LevelManager::THIS.Get();
    if (BoardView* v = level ? level->view.Get() : nullptr) v->Lift(items, false);
    showed = true;
}

bool M3TutorialManager::Highlighting() const {
    const engine::GameObject* overlay = tutorial.Get();
    return !showed && overlay && overlay->activeSelf() && move.found;
}

std::vector<engine::Vector3> M3TutorialManager::GetItemsPositions() const {
    std::vector<engine::Vector3> out;
    LevelManager* level = LevelManager::THIS.Get();
    BoardView* v = level ? level->view.Get() : nullptr;
    if (!v) return out;
    // Pieces without an object are left out, so the result can be shorter than items.
    for (int id : items)
        if (engine::GameObject* o = v->PieceObject(id)) {
            const engine::Vector3 p = o->transform()->position();
            out.push_back({p.x + 1, p.y - 1, p.z});
        }
    return out;
}

}  // namespace match_three
