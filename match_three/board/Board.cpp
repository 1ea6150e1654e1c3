/*
 * Sets up the board model and answers questions about its squares. Load copies a level's values,
 * derives the lookup tables from the board's width and height, and blanks squares and pieces;
 * those tables then stay fixed until the next Load. The square masks are rebuilt lazily instead:
 * Masks() calls TakeSquareMasks when Load or EditSquare has marked them stale. Bit masks use one
 * bit per cell, so a board above 64 cells leaves them zero.
 */
#include "match_three/board/Board.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace match_three {

// Indexed [row][col]. No row or column holds three equal colours side by side, so the layout
// starts without a straight run of three; an edit must recheck both directions.
const std::array<std::array<int, 8>, 8> kWoodMatchableTilesPreset = {{
    {5, 0, 4, 5, 3, 5, 4, 1},
    {2, 2, 5, 1, 1, 5, 3, 2},
    {4, 3, 3, 0, 4, 3, 4, 1},
    {1, 4, 5, 0, 2, 5, 1, 4},
    {2, 2, 0, 2, 5, 1, 2, 2},
    {2, 5, 5, 1, 4, 1, 5, 3},
    {5, 1, 2, 3, 5, 5, 2, 1},
    {1, 5, 5, 3, 1, 3, 5, 2},
}};

Board::Board(uint64_t seed) : random(seed) {}

// Has to run before any cell is accessed, as the per-cell arrays get their size here. Score, mode,
// status and recorded events are left untouched.
void Board::Load(const LevelData& data) {
    level = data;
    maxCols = data.maxCols;
    maxRows = data.maxRows;
    target = data.target;
    limitType = data.limitType;
    Limit = data.Limit;
    star1 = data.star1;
    star2 = data.star2;
    star3 = data.star3;
    ingrCountTarget = data.ingrCountTarget;
    ingrTarget = data.ingrTarget;
    collectItems = data.collectItems;
    // The recolouring needs at least three colours to end, and there are only
    // so many piece looks.
    colorLimit = std::clamp(data.colorLimit, kMinColors, kPieceLooks);
    // Only colorLimit is clamped (2 becomes 3, 9 becomes 6); the copy in `level` keeps the file's
    // value.
    if (colorLimit != data.colorLimit) {
        engine::Log::Warning("[LevelManager] COLOR LIMIT " + std::to_string(data.colorLimit) + " clamped to " +
                             std::to_string(colorLimit));
    }
    rowRunStarts = 0;
    if (Cells() <= 64) {
        // On a board 8 wide, columns 0 to 5 get a bit. Bit positions run on from one row into the
        // next, so without this limit a run could wrap round the edge.
        for (int row = 0; row < maxRows; ++row)
            for (int col = 0; col + 2 < maxCols; ++col) rowRunStarts |= uint64_t{1} << Index(col, row);
    }
    firstColumn = 0;
    columnOk.fill(0);
    allCells = 0;
    if (Cells() <= 64) {
        for (int cell = 0; cell < Cells(); ++cell) {
            const int col = cell % maxCols;
            allCells |= uint64_t{1} << cell;
            if (col == 0) firstColumn |= uint64_t{1} << cell;
            // Entry 0 (d = -2) holds the cells from column 2 on, entry 4 (d = 2) those up to
            // maxCols - 3.
            for (int d = -2; d <= 2; ++d) {
                if (col + d >= 0 && col + d < maxCols) columnOk[static_cast<size_t>(d + 2)] |= uint64_t{1} << cell;
            }
        }
    }
    cellCol.assign(static_cast<size_t>(Cells()), 0);
    cellRow.assign(static_cast<size_t>(Cells()), 0);
    neighbours.assign(static_cast<size_t>(Cells()), {-1, -1, -1, -1});
    for (int cell = 0; cell < Cells(); ++cell) {
        const int col = cell % maxCols, row = cell / maxCols;
        cellCol[static_cast<size_t>(cell)] = static_cast<uint8_t>(col);
        cellRow[static_cast<size_t>(cell)] = static_cast<uint8_t>(row);
        std::array<int, 4>& n = neighbours[static_cast<size_t>(cell)];
        n[kLeft] = GetSquare(col - 1, row);
        n[kRight] = GetSquare(col + 1, row);
        n[kTop] = GetSquare(col, row - 1);
        n[kBottom] = GetSquare(col, row + 1);
    }
    squaresArray.assign(static_cast<size_t>(Cells()), Square{});
    // The pieces are reset directly, not through ClearItem, so the planes and cell masks have to
    // be zeroed here too.
    itemsArray.assign(static_cast<size_t>(Cells()), Item{});
    planes = Planes{};
    planes.valid = Cells() <= 64;
    occupied = 0;
    ingredientCells = 0;
    squareMasksStale = true;
    destroyAnyway.clear();
}

// Const because Masks() is; it writes only the mutable cache. The stale flag drops before the size
// check, so large boards don't come back here on each query.
void Board::TakeSquareMasks() const {
    squareMasks = SquareMasks{};
    squareMasksStale = false;
    if (Cells() > 64) return;
    for (int cell = 0; cell < Cells(); ++cell) {
        const Square& square = SquareAt(cell);
        const uint64_t bit = uint64_t{1} << cell;
        if (square.CanGoInto()) squareMasks.open |= bit;
        if (square.type == SquareTypes::WIREBLOCK) squareMasks.wire |= bit;
        if (square.IsClosed()) squareMasks.closed |= bit;
        if (square.IsFilled()) squareMasks.filled |= bit;
        if (square.IsNone()) squareMasks.none |= bit;
        if (square.type == SquareTypes::THRIVING) squareMasks.thriving |= bit;
        if (square.IsHaveDestroybleObstacle()) squareMasks.destroyable |= bit;
    }
    for (int col = 0; col < maxCols; ++col) {
        for (int cell = Index(col, maxRows - 1); cell >= 0; cell -= maxCols) {
            if (SquareAt(cell).IsNone()) continue;
            squareMasks.bottom |= uint64_t{1} << cell;
            break;
        }
        bool shadow = false;
        // The filled square itself counts: on an 8 x 8 board one at column 2, row 3 (cell 26)
        // shadows 26, 34, 42, 50 and 58.
        for (int cell = col; cell < Cells(); cell += maxCols) {
            shadow |= SquareAt(cell).IsFilled();
            if (shadow) squareMasks.shadowed |= uint64_t{1} << cell;
        }
    }
    if (maxCols <= 32) squareMasks.closedColumns = ColumnsOf(squareMasks.closed);
}

// Only the first `count` entries of `out` are written. Cell 0 of a board 10 wide with several rows
// gives 10, then 1, and returns 2.
int Board::GetAllNeghbors(int cell, std::array<int, 4>& out) const {
    int count = 0;
    const std::array<int, 4>& n = neighbours[static_cast<size_t>(cell)];
    for (const int side : {kBottom, kTop, kLeft, kRight}) {
        if (n[static_cast<size_t>(side)] >= 0) out[static_cast<size_t>(count++)] = n[static_cast<size_t>(side)];
    }
    return count;
}

// The scan starts at the cell itself, so a filled square reports true for its own cell.
bool Board::IsHaveSolidAbove(int cell) const {
    for (int c = cell; c >= 0; c -= maxCols) {
        if (SquareAt(c).IsFilled()) return true;
    }
    return false;
}

std::vector<int> Board::GetBottomRow() const {
    std::vector<int> bottom(static_cast<size_t>(maxCols), -1);
    for (int col = 0; col < maxCols; ++col) {
        for (int row = maxRows - 1; row >= 0; --row) {
            if (!SquareAt(Index(col, row)).IsNone()) {
                bottom[static_cast<size_t>(col)] = Index(col, row);
                break;
            }
        }
    }
    return bottom;
}

int Board::FindItem(int id) const {
    // Empty cells carry id 0, so without this check the first gap would be returned as a match.
    if (id == 0) return -1;
    for (int cell = 0; cell < Cells(); ++cell) {
        if (ItemAt(cell).id == id) return cell;
    }
    return -1;
}

void Board::SetGameStatus(GameState state) {
    status = state;
    Emit(BoardEvent{BoardEventKind::StateChanged, 0, -1, -1, -1, -1, static_cast<int>(state)});
}

BoardEvents Board::TakeEvents() {
    BoardEvents out;
    out.swap(events);
    return out;
}

}  // namespace match_three
