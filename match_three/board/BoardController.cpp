/*
 * Drives the board through a level: StartLevel builds and fills it, Switching tries one swap and
 * runs the cascade it sets off, and CheckPossibleCombines looks for a move, regenerating while
 * there is none. All three work on the one Board, whose status and dragBlocked flag decide whether
 * a swap may start. What happened is left in the board's event list.
 */
#include "match_three/board/BoardController.h"

#include "match_three/board/Matching.h"

namespace match_three {

BoardController::BoardController(uint64_t seed) : board(seed), regeneration(board), cascade(board, regeneration) {}

void BoardController::StartLevel(const LevelData& level, int levelsPlayed, bool tutorialPreset) {
    board.Load(level);
    board.SetGameStatus(GameState::PrepareGame);
    LevelRules::PrepareGame(board, levelsPlayed);
    board.willSetWoodPresetColors = tutorialPreset;
    board.hasSetPresetColors = false;
    // The squares must stand before the first fill. Playing is set last, since Switching turns
    // down every swap until then.
    board.GenerateLevel();
    regeneration.ReGenLevel();
    board.SetGameStatus(GameState::Playing);
}

SwapResult BoardController::Switching(int col, int row, MoveDirection direction) {
    SwapResult result;
    const int from = board.GetSquare(col, row);
    // Returning here leaves `started` false and emits nothing, unlike a refused swap, which is
    // recorded.
    if (from < 0 || board.gameStatus() != GameState::Playing || board.dragBlocked || cascade.Running()) return result;
    if (!board.HasItem(from) || board.SquareAt(from).type == SquareTypes::WIREBLOCK) return result;
    int to = -1;
    switch (direction) {
        case MoveDirection::Left: to = board.GetNeighborLeft(from); break;
        case MoveDirection::Right: to = board.GetNeighborRight(from); break;
        case MoveDirection::Up: to = board.GetNeighborTop(from); break;
        case MoveDirection::Down: to = board.GetNeighborBottom(from); break;
        case MoveDirection::None: break;
    }
    if (to < 0 || !board.HasItem(to) || board.SquareAt(to).type == SquareTypes::WIREBLOCK) return result;

    result.started = true;
    board.dragBlocked = true;
    // The swap is made first and judged afterwards, so from here the dragged piece is at `to` and
    // the other at `from`.
    board.SwapItems(from, to);
    const Matching matching(board);
    const int h = matching.CountMatchesAround(to);
    const int n = matching.CountMatchesAround(from);
    const bool draggedIngredient = board.ItemAt(to).IsIngredient();
    const bool otherIngredient = board.ItemAt(from).IsIngredient();
    int matches = h + n;
    if (draggedIngredient && otherIngredient) {
        matches = 0;
    } else if (draggedIngredient || otherIngredient) {
        matches = h + n + 1;
    }
    // A swap with one ingredient needs h + 2n + 1 to reach 3: h = 2, n = 0 passes, h = 1, n = 0 is
    // refused. This second test holds even with the hand booster, which lifts only the need for a
    // match.
    const bool refused = (h == 0 && n == 0 && !handBooster) ||
                         ((draggedIngredient || otherIngredient) && matches + n < 3);
    const Square& a = board.SquareAt(from);
    const Square& b = board.SquareAt(to);
    if (refused) {
        // Swapped back before the event, so the dragged piece's id is read at `from` again. The
        // event's last value is 0 for a refused swap, 1 for an accepted one.
        board.SwapItems(from, to);
        board.Emit(BoardEvent{BoardEventKind::PieceSwapped, board.ItemAt(from).id, a.col, a.row, b.col, b.row, 0});
        board.dragBlocked = false;
        return result;
    }
    result.accepted = true;
    board.Emit(BoardEvent{BoardEventKind::PieceSwapped, board.ItemAt(to).id, a.col, a.row, b.col, b.row, 1});
    board.Emit(BoardEvent{BoardEventKind::ItemMatch});
    if (!handBooster) {
        if (board.limitType == LIMIT::MOVES) --board.Limit;
        ++board.moveID;
    }
    handBooster = false;
    // Ids are kept, not cells, and are read before the cascade starts moving pieces.
    board.lastDraggedItem = board.ItemAt(to).id;
    board.lastSwitchedItem = board.ItemAt(from).id;
    board.dragBlocked = false;  // the cascade holds it from here to its end
    result.cascade = cascade.FallingDown();
    return result;
}

Hint BoardController::CheckPossibleCombines() {
    // Ends when a move is found, dragging is blocked or NoMatches returns false; in the last two
    // cases the returned hint has `found` false.
    while (true) {
        const Hint hint = MoveSearch::CheckPossibleCombines(board);
        if (hint.found) {
            regeneration.MoveFound();
            return hint;
        }
        if (board.dragBlocked || !regeneration.NoMatches()) return hint;
    }
}

}  // namespace match_three
