// Destroying pieces, hitting squares, and the goal bookkeeping they feed.
#include "match_three/board/Board.h"

namespace match_three {

void Board::DestroyItem(int cell, bool showScore) {
    if (!HasItem(cell)) return;  // already destroyed in this step
    const Item piece = ItemAt(cell);
    const Square& square = SquareAt(cell);
    ClearItem(cell);
    MarkEmptied(cell);
    Emit(BoardEvent{BoardEventKind::PieceDestroyed, piece.id, square.col, square.row, -1, -1, piece.COLOR});
    if (piece.timeBonus && status == GameState::Playing) Limit += 5;
    CheckCollectedTarget(cell, &piece);
    if (showScore) PopupScore(scoreForItem, cell);
    if (IsMoney(piece)) {
        m3Coins += 1.0;
        Emit(BoardEvent{BoardEventKind::CoinGained, piece.id, square.col, square.row, -1, -1, 1});
    }
    // A square without layers on a board without obstacles to knock off
    // leaves DestroyBlock nothing to do (most pieces of most levels).
    if (square.blockCount == 0 && Cells() <= 64 && Masks().destroyable == 0) return;
    DestroyBlock(cell);
}

void Board::DestroyBlock(int cell) {
    const Square& square = SquareAt(cell);
    if (square.type == SquareTypes::UNDESTROYABLE) return;
    // A board without obstacles to knock off (the mask tells at once) has
    // nothing to hit around the square.
    if (!square.IsHaveDestroybleObstacle() && (Cells() > 64 || Masks().destroyable != 0)) {
        std::array<int, 4> around{};
        const int count = GetAllNeghbors(cell, around);
        for (int i = 0; i < count; ++i) {
            if (SquareAt(around[static_cast<size_t>(i)]).IsHaveDestroybleObstacle()) DestroyBlock(around[static_cast<size_t>(i)]);
        }
    }
    if (square.blockCount == 0) return;
    switch (square.type) {
        case SquareTypes::BLOCK:
            CheckCollectedTarget(cell, nullptr);
            PopupScore(scoreForBlock, cell);
            --targetBlocks;
            break;
        case SquareTypes::WIREBLOCK: PopupScore(scoreForWireBlock, cell); break;
        case SquareTypes::SOLIDBLOCK: PopupScore(scoreForSolidBlock, cell); break;
        case SquareTypes::THRIVING:
            PopupScore(scoreForThrivingBlock, cell);
            thrivingBlockDestroyed = true;
            break;
        default: break;
    }
    // The layer comes off the model at once (the scene lets it fly off for
    // 1.5 s), so a second hit meanwhile strikes the next layer, not this one again.
    Square& hit = EditSquare(cell);
    const SquareTypes layer = hit.block[--hit.blockCount];
    hit.type = hit.blockCount > 0 ? SquareTypes::BLOCK : SquareTypes::EMPTY;
    // An obstacle knocked off leaves an empty square that pieces fall into.
    MarkEmptied(cell);
    Emit(BoardEvent{BoardEventKind::LayerRemoved, 0, square.col, square.row, -1, -1, static_cast<int>(layer)});
}

void Board::CheckCollectedTarget(int cell, const Item* piece) {
    // Most levels collect no pieces: a destroyed piece then changes nothing.
    if (piece != nullptr && !PiecesFeedGoals()) return;
    const Square& square = SquareAt(cell);
    // The flight to the goal display is the scene's; the count is taken at once.
    const auto fly = [&](int slot, int item) {
        Emit(BoardEvent{BoardEventKind::TargetFlight, item, square.col, square.row, -1, -1, slot});
        if (ingredientModeNoTarget) {
            ++ingredientCountNoTarget[static_cast<size_t>(slot)];
        } else if (ingrCountTarget[static_cast<size_t>(slot)] > 0) {
            --ingrCountTarget[static_cast<size_t>(slot)];
        }
        if (slot == 0 && ingredientCountNoTarget[0] == 3) Emit(BoardEvent{BoardEventKind::ItemsTweened});
    };
    if (piece != nullptr) {
        for (int j = 0; j < totalTargetsToCollect && j < kGoalSlots; ++j) {
            if (ingrCountTarget[static_cast<size_t>(j)] <= 0) continue;
            if (piece->IsIngredient()) {
                if (piece->COLOR == static_cast<int>(ingrTarget[static_cast<size_t>(j)]) + kIngredientColorBase) {
                    --totalIngredientOnBoard;
                    fly(j, piece->id);
                    if (totalIngredientOnBoard <= 0) Emit(BoardEvent{BoardEventKind::IngredientsGone});
                }
            } else if (piece->COLOR + 1 == static_cast<int>(collectItems[static_cast<size_t>(j)])) {
                fly(j, piece->id);
            }
        }
    } else if (targetBlocks > 0) {
        // As the game has it: a removed block layer counts toward goal 0
        // whatever that goal asks for.
        fly(0, 0);
    }
    if (target == Target::INGREDIENT) {
        ++tilesMatchProgress;
        if (tilesMatchProgress >= tilesNeededForDropIngredient && totalIngredientOnBoard < maxIngredientOnBoard)
            willSpawnIngredient = true;
        if (tilesMatchProgress > tilesNeededForDropIngredient) tilesMatchProgress = tilesNeededForDropIngredient;
    }
}

}  // namespace match_three
