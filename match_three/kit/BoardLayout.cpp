/*
 * Reads the colours of a board's plain pieces into a flat list and writes a loaded list back onto
 * them. Both directions number the cells in the same order, so entry n is always cell n.
 */
#include "match_three/kit/BoardLayout.h"

namespace match_three {

namespace {
// HasItem comes first, so ItemAt is asked only about a cell that holds an item.
bool PlainPiece(const Board& b, int cell) { return b.HasItem(cell) && !b.ItemAt(cell).IsIngredient(); }
}  // namespace

std::vector<int> LayoutOf(const Board& b) {
    std::vector<int> out(static_cast<size_t>(b.maxCols * b.maxRows), kNoColor);
    for (int cell = 0; cell < b.maxCols * b.maxRows; ++cell)
        if (PlainPiece(b, cell)) out[static_cast<size_t>(cell)] = b.ColorAt(cell);
    return out;
}

int ApplyLayout(Board& b, const std::array<int, LevelDebugger::kEntries>& layout) {
    int changed = 0;
    const int cells = std::min(b.maxCols * b.maxRows, LevelDebugger::kEntries);
    for (int cell = 0; cell < cells; ++cell) {
        const int color = layout[static_cast<size_t>(cell)];
        if (!PlainPiece(b, cell) || color < 0 || color >= b.colorLimit || color == b.ColorAt(cell)) continue;
        // The colour is set before the event is built, so item.COLOR below already carries the new
        // one.
        b.SetItemColor(cell, color);
        const Item& item = b.ItemAt(cell);
        const Square& at = b.SquareAt(cell);
        b.Emit(BoardEvent{BoardEventKind::PieceRecoloured, item.id, at.col, at.row, -1, -1, item.COLOR});
        ++changed;
    }
    return changed;
}

}  // namespace match_three
