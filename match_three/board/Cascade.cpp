#include "match_three/board/Cascade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "match_three/board/LevelRules.h"
#include "match_three/board/Matching.h"
#include "match_three/board/Regeneration.h"

namespace match_three {

int Cascade::DestroyCombines(int combo) {
    const std::vector<const Combine*>& combined = combineManager.GetCombine(board);
    if (combined.empty()) return 0;
    const int firstColor = board.ColorAt(combined.front()->items.front());
    // The "click" group rises with the combo, up to its seventh clip; -1 asks
    // for a "match_material" clip.
    const int clip = (board.mode == Match3Mode::Material && firstColor < 5) ? -1 : std::min(combo, 7) - 1;
    board.Emit(BoardEvent{BoardEventKind::ComboSound, 0, -1, -1, -1, -1, clip});
    for (const Combine* c : combined) {
        const Combine& combine = *c;
        if (combine.items.size() < 5) continue;
        if (board.IsMoney(board.ItemAt(combine.items.front()))) continue;
        board.m3Coins += 1.0;
        const Square& at = board.SquareAt(combine.items[combine.items.size() / 2]);
        board.Emit(BoardEvent{BoardEventKind::CoinGained, 0, at.col, at.row, -1, -1, 1});
    }
    int destroyed = 0;
    for (const Combine* combine : combined) {
        for (const int cell : combine->items) {
            if (!board.HasItem(cell)) continue;
            board.DestroyItem(cell, true);
            ++destroyed;
        }
    }
    return destroyed;
}

// Twenty passes, each moving every piece one square down where it can go.
// A column of plain squares closes up in one sweep (the same result: no
// column is 20 squares high); one with holes or obstacles takes the passes,
// stopping early once a pass moves nothing there.
void Cascade::Fall(uint32_t columns) {
    if (board.maxCols <= 32) {
        // Only the columns asked for, from the left.
        for (uint32_t rest = columns & ((board.maxCols == 32 ? 0u : (1u << board.maxCols)) - 1u); rest != 0;
             rest &= rest - 1) {
            FallColumn(__builtin_ctz(rest));
        }
        return;
    }
    for (int col = 0; col < board.maxCols; ++col) {
        if (col < 32 && !(columns & (1u << col))) continue;
        FallColumn(col);
    }
}

void Cascade::FallColumn(int col) {
    const bool plain = col < 32 ? (plainColumns & (1u << col)) != 0 : IsPlainColumn(col);
    if (plain && board.Cells() <= 64) {
        board.CloseUpColumn(col);
        return;
    }
    if (plain) {
        // Pieces below the lowest gap stay where they are.
        int row = board.maxRows - 1;
        int cell = board.Index(col, row);
        while (row >= 0 && board.HasItem(cell)) {
            --row;
            cell -= board.maxCols;
        }
        int free = row;
        for (; row >= 0; --row, cell -= board.maxCols) {
            if (!board.HasItem(cell)) continue;
            if (row != free) board.MoveItem(cell, board.Index(col, free), BoardEventKind::PieceMoved);
            --free;
        }
        return;
    }
    for (int pass = 0; pass < kFallPasses; ++pass) {
        bool moved = false;
        for (int row = board.maxRows - 1; row >= 0; --row) {
            const int cell = board.Index(col, row);
            if (!board.HasItem(cell)) continue;
            const int id = board.ItemAt(cell).id;
            board.FallOut(cell);
            moved |= board.ItemAt(cell).id != id;
        }
        if (!moved) break;
    }
}

bool Cascade::IsPlainColumn(int col) const {
    for (int row = 0; row < board.maxRows; ++row) {
        const Square& square = board.SquareAt(board.Index(col, row));
        if (square.IsNone() || square.IsFilled()) return false;
    }
    return true;
}

void Cascade::CheckIngredient() {
    if (board.totalIngredientOnBoard <= 0) return;
    // Small boards know at once whether an ingredient stands on a bottom square.
    if (board.Cells() <= 64 && (board.IngredientCells() & board.Masks().bottom) == 0) return;
    for (int col = 0; col < board.maxCols; ++col) {
        // The column's lowest square that is not a hole (as GetBottomRow).
        int cell = board.Index(col, board.maxRows - 1);
        while (cell >= 0 && board.SquareAt(cell).IsNone()) cell -= board.maxCols;
        if (cell < 0 || !board.HasItem(cell) || !board.ItemAt(cell).IsIngredient()) continue;
        ++board.philatelistCount;
        if (std::find(board.destroyAnyway.begin(), board.destroyAnyway.end(), cell) == board.destroyAnyway.end())
            board.destroyAnyway.push_back(cell);
        const Square& at = board.SquareAt(cell);
        board.Emit(BoardEvent{BoardEventKind::FoundItemSound, board.ItemAt(cell).id, at.col, at.row});
    }
}

void Cascade::GrowThrivingBlock() {
    if (!board.thrivingBlockDestroyed) {
        for (int col = 0; col < board.maxCols; ++col) {
            for (int row = board.maxRows - 1; row >= 0; --row) {
                const int cell = board.Index(col, row);
                if (board.SquareAt(cell).type != SquareTypes::THRIVING) continue;
                std::array<int, 4> around{};
                const int count = board.GetAllNeghbors(cell, around);
                for (int i = 0; i < count; ++i) {
                    const int n = around[static_cast<size_t>(i)];
                    if (board.SquareAt(n).type == SquareTypes::EMPTY && board.HasItem(n) &&
                        !board.ItemAt(n).IsIngredient()) {
                        board.CreateObstacles(n, SquareTypes::THRIVING);
                        board.thrivingBlockDestroyed = false;
                        return;
                    }
                }
            }
        }
    }
    board.thrivingBlockDestroyed = false;
}

CascadeResult Cascade::FallingDown() {
    CascadeResult result;
    if (running) {
        engine::Log::Warning("[LevelManager] FallingDown refused: a cascade is already running");
        return result;
    }
    running = true;
    result.ran = true;
    // Squares only open up during a cascade (an obstacle knocked off), so a
    // column plain at its start stays plain; a stale "not plain" only means
    // the slower passes.
    // A spreading obstacle only grows where one stood when the cascade began.
    // Falls and refills only change columns with an empty square: those with
    // one now, and those where pieces are destroyed or squares open up
    // (marked as they happen).
    plainColumns = 0;
    uint32_t gapColumns = board.maxCols > 32 ? ~0u : 0u;
    bool thriving = false;
    const bool small = board.Cells() <= 64;
    if (small && board.maxCols <= 32) {
        const Board::SquareMasks& masks = board.Masks();
        const uint32_t everyColumn = (board.maxCols == 32 ? 0u : (1u << board.maxCols)) - 1u;
        plainColumns = ~masks.closedColumns & everyColumn;
        gapColumns = board.ColumnsOf(board.AllCells() & ~board.Occupied());
        thriving = masks.thriving != 0;
    }
    for (int col = 0; !(small && board.maxCols <= 32) && col < board.maxCols; ++col) {
        bool plain = true;
        bool empty = false;
        for (int cell = col; cell < board.Cells(); cell += board.maxCols) {
            const Square& square = board.SquareAt(cell);
            plain &= !square.IsClosed();
            thriving |= square.type == SquareTypes::THRIVING;
            empty |= !board.HasItem(cell);
        }
        if (plain && col < 32) plainColumns |= 1u << col;
        if (empty && col < 32) gapColumns |= 1u << col;
    }
    board.dragBlocked = true;
    bool slid = false;
    int combo = 0;
    board.Wait(0.1f);
    const Matching matching(board);
    for (int step = 0;; ++step) {
        if (step == kMaxSteps) {
            engine::Log::Error("[LevelManager] cascade stopped after " + std::to_string(kMaxSteps) + " steps");
            break;
        }
        const int destroyed = DestroyCombines(combo + 1);
        if (destroyed > 0) ++combo;
        result.destroyed += destroyed;
        for (const int cell : board.destroyAnyway) {
            if (board.HasItem(cell)) {
                board.DestroyItem(cell, true);
                ++result.destroyed;
            }
        }
        board.destroyAnyway.clear();
        board.lastDraggedItem = 0;
        if (stepObserver) stepObserver();
        // Only where a piece left can anything fall or need a new piece.
        const uint32_t emptied = board.emptiedColumns | (step == 0 ? gapColumns : 0u);
        board.emptiedColumns = 0;
        Fall(emptied);
        if (!slid) board.Wait(0.2f);
        CheckIngredient();
        board.Wait(0.2f);
        const uint32_t refilled = emptied | board.emptiedColumns;
        board.GenerateNewItems(true, refilled);
        regeneration.RegenMatches(true, refilled, &board.newCells);
        board.Wait(0.1f);
        // Every piece has landed. A slide needs an empty square that takes pieces.
        // Only refilled columns hold new or falling pieces (every step ends
        // with none), and a refilled plain column is full; so the columns
        // left to look at are those and the ones with holes or obstacles.
        bool gap = false;
        // On small boards only this step's new pieces carry the flags (every
        // step clears them), so a refilled plain column needs no sweep.
        const uint32_t look = small ? ~plainColumns : refilled | ~plainColumns;
        if (small) {
            for (uint64_t rest = board.newCells; rest != 0; rest &= rest - 1) {
                Item& item = board.itemsArray[static_cast<size_t>(__builtin_ctzll(rest))];
                item.falling = false;
                item.justCreatedItem = false;
            }
        }
        const auto sweep = [&](int col) {
            for (int cell = col; cell < board.Cells(); cell += board.maxCols) {
                Item& item = board.itemsArray[static_cast<size_t>(cell)];
                item.falling = false;
                item.justCreatedItem = false;
                gap |= item.id == 0 && board.SquareAt(cell).CanGoInto();
            }
        };
        if (board.maxCols <= 32) {
            const uint32_t everyColumn = (board.maxCols == 32 ? 0u : (1u << board.maxCols)) - 1u;
            for (uint32_t rest = look & everyColumn; rest != 0; rest &= rest - 1) sweep(__builtin_ctz(rest));
        } else {
            for (int col = 0; col < board.maxCols; ++col) {
                if (col < 32 && !(look & (1u << col))) continue;
                sweep(col);
            }
        }
        slid = false;
        for (int col = 0; gap && col < board.maxCols; ++col) {
            for (int row = board.maxRows - 1; row >= 0; --row) {
                const int cell = board.Index(col, row);
                if (board.HasItem(cell)) slid |= board.GetNearEmptySquares(cell);
            }
        }
        if (gap) {
            for (Item& item : board.itemsArray) item.falling = false;
        }
        if (!board.destroyAnyway.empty()) slid = true;
        const bool runs = small ? Matching::HasRun(board, board.ColorPlanes()) : matching.AnyRun();
        if (!runs && !slid) break;
        board.Wait(0.1f);
    }
    result.steps = combo;
    if (thriving) {
        GrowThrivingBlock();
    } else {
        board.thrivingBlockDestroyed = false;
    }
    if (board.gameStatus() == GameState::Playing) LevelRules::CheckWinLose(board);
    board.dragBlocked = false;
    running = false;
    return result;
}

}  // namespace match_three
