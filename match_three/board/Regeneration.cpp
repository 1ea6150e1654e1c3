/*
 * Fills the board with pieces and recolours them until no run is left. When no move exists,
 * NoMatches sets the status to RegenLevel and calls ReGenLevel, which clears the old pieces and
 * hands over to RegenMatches for the refill. The status steers these steps, so it has to be set
 * first; RegenMatches turns it back to Playing at the end.
 */
#include "match_three/board/Regeneration.h"

#include <string>

#include "engine/core/Log.h"
#include "match_three/board/Matching.h"

namespace match_three {

// While the status is Playing nothing is removed: only empty squares are filled and runs
// recoloured.
void Regeneration::ReGenLevel() {
    board.dragBlocked = true;
    if (board.gameStatus() != GameState::Playing) DestroyItems(board.gameStatus() == GameState::RegenLevel);
    RegenMatches(false);
}

void Regeneration::DestroyItems(bool withoutEffects) {
    // Counts one per call, however many pieces go.
    ++board.totalTilesMatched;
    for (int cell = 0; cell < board.Cells(); ++cell) {
        // Ingredients stay where they are, and the refill works around them.
        if (!board.HasItem(cell) || board.ItemAt(cell).IsIngredient()) continue;
        if (withoutEffects) {
            const Square& at = board.SquareAt(cell);
            board.Emit(BoardEvent{BoardEventKind::PieceRemovedSmoothly, board.ItemAt(cell).id, at.col, at.row});
            board.ClearItem(cell);
        } else {
            board.DestroyItem(cell, false);
        }
    }
}

void Regeneration::RegenMatches(bool onlyFalling, uint32_t newColumns, const uint64_t* newCells) {
    if (board.gameStatus() == GameState::RegenLevel) board.Wait(0.5f);
    if (onlyFalling) {
        board.onlyFalling = true;
    } else {
        board.GenerateNewItems(false);
    }
    const Matching matching(board);
    int passes = 0;
    // A full fill searches every column, whatever the caller passed in newColumns.
    const uint32_t columns = onlyFalling ? newColumns : ~0u;
    // Only new pieces count while falling, and they change colour in place.
    const bool amongNew = onlyFalling && newCells != nullptr && board.Cells() <= 64;
    const auto runs = [&] {
        return amongNew ? Matching::HasRunAmongNew(board, *newCells) : Matching::HasRun(board, board.onlyFalling, columns);
    };
    while (runs()) {
        // With the limit at 50, fifty passes recolour; if a run is still there after them, the
        // fallback ends the loop.
        if (passes++ == maxRecolourPasses) {
            engine::Log::Warning("[LevelManager] runs left after " + std::to_string(maxRecolourPasses) +
                                 " recolour passes: colouring the board run-free");
            RunFreeColouring();
            break;
        }
        for (const CellList& run : matching.GetMatches(FindSeparating::NONE, 3)) {
            for (size_t k = 0; k < run.size(); ++k) {
                const int cell = run[k];
                // The excluded colour shifts along the run: three pieces of colour 2 exclude 2, 3
                // and 4. The last may thus draw 2 again, and GenColor does not look at the piece
                // above, so a pass can leave or create runs and the loop has to check again.
                board.GenColor(cell, static_cast<int>(k) + board.ItemAt(cell).COLOR, false, kNoColor);
                const Square& at = board.SquareAt(cell);
                board.Emit(BoardEvent{BoardEventKind::PieceRecoloured, board.ItemAt(cell).id, at.col, at.row, -1, -1,
                                      board.ItemAt(cell).COLOR});
            }
        }
    }
    // After a falling refill the drag block is left as it was.
    if (!onlyFalling) board.dragBlocked = false;
    board.onlyFalling = false;
    if (board.gameStatus() == GameState::RegenLevel) board.SetGameStatus(GameState::Playing);
}

// Row by row, each normal piece takes a colour that does not complete a run
// with the two pieces to its left or the two above it; with three colours one
// is always left.
void Regeneration::RunFreeColouring() {
    board.emptiedColumns = ~0u;  // every piece may change colour
    // Looking left and up is enough: those squares already have their final colour, and later ones
    // check back against them. With 1, 1 to the left, 2, 2 above and three colours, only 0
    // remains.
    const auto same = [&](int a, int b, int color) {
        return a >= 0 && b >= 0 && board.HasItem(a) && board.HasItem(b) && !board.ItemAt(a).IsIngredient() &&
               board.ItemAt(a).COLOR == color && board.ItemAt(b).COLOR == color;
    };
    for (int row = 0; row < board.maxRows; ++row) {
        for (int col = 0; col < board.maxCols; ++col) {
            const int cell = board.Index(col, row);
            if (!board.HasItem(cell) || board.ItemAt(cell).IsIngredient()) continue;
            const int left1 = board.GetSquare(col - 1, row), left2 = board.GetSquare(col - 2, row);
            const int up1 = board.GetSquare(col, row - 1), up2 = board.GetSquare(col, row - 2);
            int allowed[Board::kPieceLooks];
            int count = 0;
            for (int color = 0; color < board.colorLimit; ++color) {
                if (board.mode == Match3Mode::Drop && color == 5) continue;  // reads as colour 4
                if (same(left1, left2, color) || same(up1, up2, color)) continue;
                allowed[count++] = color;
            }
            // With no colour left the piece keeps its old one.
            if (count == 0) continue;
            board.SetItemColor(cell, allowed[board.Rng().Range(0, count)]);
            const Item& item = board.ItemAt(cell);
            board.Emit(BoardEvent{BoardEventKind::PieceRecoloured, item.id, col, row, -1, -1, item.COLOR});
        }
    }
}

// True means the board was regenerated. Three calls in a row regenerate; the fourth logs the error
// once and returns false until MoveFound resets the count.
bool Regeneration::NoMatches() {
    if (board.gameStatus() != GameState::Playing) return false;
    if (regenerationsWithoutMove >= kMaxRegenerationsWithoutMove) {
        if (!reported) {
            engine::Log::Error("[LevelManager] no possible move after " +
                               std::to_string(kMaxRegenerationsWithoutMove) +
                               " regenerations in a row: the level's layout leaves no move");
            reported = true;
        }
        return false;
    }
    ++regenerationsWithoutMove;
    board.Emit(BoardEvent{BoardEventKind::NoMoreMatches});
    board.SetGameStatus(GameState::RegenLevel);
    board.Wait(1.0f);
    ReGenLevel();
    return true;
}

}  // namespace match_three
