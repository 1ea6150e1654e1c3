#include "match_three/board/Matching.h"

#include <algorithm>

namespace match_three {

bool Matching::Joins(int cell, int color, const CellList& table) const {
    if (cell < 0 || !board.HasItem(cell)) return false;
    const Item& item = board.ItemAt(cell);
    if (item.COLOR != color || item.IsIngredient()) return false;
    if (board.onlyFalling && !item.justCreatedItem) return false;
    return std::find(table.begin(), table.end(), cell) == table.end();
}

// Through the square, then onward in both senses of the direction (left
// before right, up before down), as the recursive search visits them.
void Matching::Run(int cell, int color, CellList& table, FindSeparating direction) const {
    if (!Joins(cell, color, table)) return;
    table.push_back(cell);
    if (direction == FindSeparating::NONE) return;
    const bool horizontal = direction == FindSeparating::HORIZONTAL;
    for (int side = 0; side < 2; ++side) {
        int at = cell;
        while (true) {
            at = horizontal ? (side == 0 ? board.GetNeighborLeft(at) : board.GetNeighborRight(at))
                            : (side == 0 ? board.GetNeighborTop(at) : board.GetNeighborBottom(at));
            if (!Joins(at, color, table)) break;
            table.push_back(at);
        }
    }
}

CellList Matching::FindMatchesAround(int cell, FindSeparating direction, int matches,
                                     std::vector<char>* counted) const {
    CellList table;
    if (!board.HasItem(cell)) return table;
    const int color = board.ItemAt(cell).COLOR;
    const auto log = [&] {
        if (counted == nullptr) return;
        for (int c : table) (*counted)[static_cast<size_t>(c)] = 1;
    };
    if (direction != FindSeparating::HORIZONTAL) {
        Run(cell, color, table, FindSeparating::VERTICAL);
        log();
        if (static_cast<int>(table.size()) < matches) table.clear();
    }
    if (direction != FindSeparating::VERTICAL) {
        Run(cell, color, table, FindSeparating::HORIZONTAL);
        log();
        if (static_cast<int>(table.size()) < matches) table.clear();
    }
    return table;
}

namespace {

// The length of the run of set bits through bit `at` (which is set), for
// lines shorter than 64.
int RunThrough(uint64_t line, int at) {
    const int up = __builtin_ctzll(~(line >> at));
    const int down = __builtin_clzll(~(line << (63 - at)));
    return up + down - 1;
}

}  // namespace

int Matching::CountMatchesAround(int cell) const {
    if (!board.HasItem(cell)) return 0;
    const Item& start = board.ItemAt(cell);
    const int color = start.COLOR;
    const Planes& planes = board.ColorPlanes();
    if (planes.valid && !board.onlyFalling && !start.IsIngredient() && static_cast<unsigned>(color) < static_cast<unsigned>(Board::kPieceLooks) &&
        board.maxCols < 64 && board.maxRows < 64) {
        // The same from the colour's plane: up and down the column a bit
        // steps a row at a time and dies at the first gap; the walk ends
        // once both have died (most runs through a swapped piece are short).
        // The row already is a line.
        const uint64_t p = planes.bits[color];
        const int col = board.ColOf(cell), row = board.RowOf(cell);
        int vertical = 1;
        uint64_t up = uint64_t{1} << cell, down = up;
        for (int step = 1; step < board.maxRows && (up | down) != 0; ++step) {
            up = (up >> board.maxCols) & p;
            down = (down << board.maxCols) & p;
            vertical += int{up != 0} + int{down != 0};
        }
        if (vertical >= 3) return vertical;
        const int horizontal = RunThrough((p >> (row * board.maxCols)) & ((uint64_t{1} << board.maxCols) - 1), col);
        return horizontal >= 3 ? horizontal : 0;
    }
    const auto joins = [&](int at) {
        if (at < 0 || !board.HasItem(at)) return false;
        const Item& item = board.ItemAt(at);
        return item.COLOR == color && !item.IsIngredient() && (!board.onlyFalling || item.justCreatedItem);
    };
    if (!joins(cell)) return 0;
    // A straight line never meets a square twice, so no table is needed.
    const auto line = [&](int (Board::*before)(int, bool) const, int (Board::*after)(int, bool) const) {
        int count = 1;
        for (int at = (board.*before)(cell, false); joins(at); at = (board.*before)(at, false)) ++count;
        for (int at = (board.*after)(cell, false); joins(at); at = (board.*after)(at, false)) ++count;
        return count;
    };
    const int vertical = line(&Board::GetNeighborTop, &Board::GetNeighborBottom);
    if (vertical >= 3) return vertical;
    const int horizontal = line(&Board::GetNeighborLeft, &Board::GetNeighborRight);
    return horizontal >= 3 ? horizontal : 0;
}

std::vector<CellList> Matching::GetMatches(FindSeparating direction, int matches) const {
    std::vector<CellList> found;
    std::vector<char> counted(static_cast<size_t>(board.Cells()), 0);
    for (int col = 0; col < board.maxCols; ++col) {
        for (int row = 0; row < board.maxRows; ++row) {
            const int cell = board.Index(col, row);
            if (!board.HasItem(cell) || counted[static_cast<size_t>(cell)]) continue;
            // Counting only new pieces, an old one starts no run and marks nothing.
            if (board.onlyFalling && !board.ItemAt(cell).justCreatedItem) continue;
            CellList run = FindMatchesAround(cell, direction, matches, &counted);
            if (static_cast<int>(run.size()) >= matches) found.push_back(std::move(run));
        }
    }
    return found;
}

bool Matching::AnyRun() const { return HasRun(board, board.onlyFalling); }

namespace {

inline void AddCell(const Item& item, bool onlyNew, int cell, Matching::Planes& planes) {
    Matching::AddPiece(item, cell, planes, onlyNew);
}

}  // namespace

void Matching::BuildPlanes(const Board& board, bool onlyNew, Planes& planes, uint32_t columns) {
    planes = Planes{};
    if (board.Cells() > 64) return;
    planes.valid = true;
    const uint32_t everyColumn = board.maxCols >= 32 ? ~0u : (1u << board.maxCols) - 1u;
    if (board.maxCols <= 32 && (columns & everyColumn) != everyColumn) {
        for (int col = 0; col < board.maxCols; ++col) {
            if (!(columns & (1u << col))) continue;
            for (int cell = col; cell < board.Cells(); cell += board.maxCols) {
                const Item& item = board.ItemAt(cell);
                AddCell(item, onlyNew, cell, planes);
            }
        }
        return;
    }
    for (int cell = 0; cell < board.Cells(); ++cell) {
        const Item& item = board.ItemAt(cell);
        AddCell(item, onlyNew, cell, planes);
    }
}

bool Matching::HasRunAmongNew(const Board& board, uint64_t cells) {
    // The board's planes hold every normal piece; only the new ones count.
    Planes planes = board.ColorPlanes();
    for (uint64_t& p : planes.bits) p &= cells;
    return HasRun(board, planes);
}

// A run is a bit with its two right neighbours (in the same row) or its two
// lower ones.
bool Matching::HasRun(const Board& board, const Planes& planes) {
    const uint64_t rowStarts = board.RowRunStarts();
    const int down = board.maxCols, down2 = 2 * board.maxCols;
    // Every plane at once, without a branch per plane.
    uint64_t runs = 0;
    for (const uint64_t p : planes.bits) runs |= p & (p >> 1) & (p >> 2) & rowStarts;
    if (down2 < 64) {
        for (const uint64_t p : planes.bits) runs |= p & (p >> down) & (p >> down2);
    }
    return runs != 0;
}

bool Matching::HasRun(const Board& board, bool onlyNew, uint32_t columns) {
    const int cols = board.maxCols;
    const int rows = board.maxRows;
    if (board.Cells() <= 64) {
        Planes planes;
        if (onlyNew) {
            BuildPlanes(board, onlyNew, planes, columns);
        } else {
            planes = board.ColorPlanes();
            const uint64_t cells = board.maxCols <= 32 ? board.CellsOf(columns) : ~uint64_t{0};
            for (uint64_t& p : planes.bits) p &= cells;
        }
        return HasRun(board, planes);
    }
    const auto key = [&](int cell) {
        const Item& item = board.ItemAt(cell);
        if (item.id == 0 || item.IsIngredient()) return kNoColor;
        if (onlyNew && !item.justCreatedItem) return kNoColor;
        return item.COLOR;
    };
    // Rows (step 1 along a row), then columns (step maxCols down a column).
    const auto lines = [&](int count, int length, int lineStep, int cellStep) {
        for (int line = 0; line < count; ++line) {
            int run = 0;
            int last = kNoColor;
            for (int i = 0; i < length; ++i) {
                const int k = key(line * lineStep + i * cellStep);
                run = (k != kNoColor && k == last) ? run + 1 : 1;
                last = k;
                if (k != kNoColor && run >= 3) return true;
            }
        }
        return false;
    };
    return lines(rows, cols, cols, 1) || lines(cols, rows, 1, cols);
}

}  // namespace match_three
