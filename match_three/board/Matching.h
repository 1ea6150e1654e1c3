#pragma once
// Runs of three or more equal pieces in a row or a column.
#include <vector>

#include "match_three/board/Board.h"

namespace match_three {

// A run of cells in the order the search met them.
using CellList = std::vector<int>;

class Matching {
public:
    explicit Matching(const Board& board) : board(board) {}

    // The pieces of the vertical and horizontal runs through `cell` that reach
    // `matches`. When a vertical run is kept the horizontal pass adds nothing
    // (the starting piece is already in the table). Every visited piece, also
    // of a short run, is marked in `counted` when given.
    CellList FindMatchesAround(int cell, FindSeparating direction = FindSeparating::NONE, int matches = 3,
                               std::vector<char>* counted = nullptr) const;

    // The size of FindMatchesAround(cell) with the default direction and
    // length, without building the list (the swap only asks how many).
    int CountMatchesAround(int cell) const;

    // The runs of the board with at least `matches` pieces, columns from the
    // left, each from the top. A piece seen once is not started from again,
    // so the list can miss runs; callers repeat until it is empty.
    std::vector<CellList> GetMatches(FindSeparating direction = FindSeparating::NONE, int matches = 3) const;

    // Whether any run of three exists (only among newly created pieces while
    // the board's `onlyFalling` is set). Cheap; GetMatches finds a run exactly
    // when this is true.
    bool AnyRun() const;

    // Whether the board holds a run of three normal pieces (only among newly
    // created ones with `onlyNew`).
    static bool HasRun(const Board& board, bool onlyNew, uint32_t columns = ~0u);

    // One bit plane per colour (bit = cell) of the normal pieces, for boards
    // of up to 64 squares; `valid` is false on larger boards. The board keeps
    // its own (Board::ColorPlanes); these are for other selections of pieces.
    using Planes = Board::Planes;
    // Adds the piece at `cell` (of a board of up to 64 squares) when it
    // counts. Without branches (which piece counts is close to random on a
    // fresh board): a cell that does not count lands in plane 0 as a zero bit.
    static void AddPiece(const Item& item, int cell, Planes& planes, bool onlyNew = false) {
        const unsigned color = static_cast<unsigned>(item.COLOR);
        const bool counts = (item.id != 0) & (item.currentType != ItemsTypes::INGREDIENT) &
                            (!onlyNew | item.justCreatedItem) & (color < static_cast<unsigned>(Board::kPieceLooks));
        planes.bits[counts ? color : 0u] |= uint64_t{counts} << cell;
    }
    // Only the cells of `columns` (bit = column) count.
    static void BuildPlanes(const Board& board, bool onlyNew, Planes& planes, uint32_t columns = ~0u);
    static bool HasRun(const Board& board, const Planes& planes);
    // Whether the pieces of `cells` (bit = cell, boards of up to 64 squares),
    // every one of them new, make a run of their own: the caller knows where
    // its new pieces are (the refill's `Board::newCells`).
    static bool HasRunAmongNew(const Board& board, uint64_t cells);

private:
    bool Joins(int cell, int color, const CellList& table) const;
    void Run(int cell, int color, CellList& table, FindSeparating direction) const;

    const Board& board;
};

}  // namespace match_three
