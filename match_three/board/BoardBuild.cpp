// Building the squares of a level from its file.
#include "match_three/board/Board.h"

namespace match_three {

// Needs Load first, for the array sizes and the level copy. Each square's events come in a fixed
// order: SquareCreated, one LayerAdded per block layer, then the obstacle's LayerAdded.
void Board::GenerateLevel() {
    for (int row = 0; row < maxRows; ++row) {
        for (int col = 0; col < maxCols; ++col) {
            const int cell = Index(col, row);
            Square& square = EditSquare(cell);
            square = Square{};
            square.col = col;
            square.row = row;
            // Goes through ClearItem so the colour planes lose the old piece's bit as well.
            ClearItem(cell);
            const SquareBlocks& file = level.Cell(col, row);
            switch (file.block) {
                case SquareTypes::NONE:
                    square.type = SquareTypes::NONE;
                    break;
                case SquareTypes::EMPTY:
                    break;
                case SquareTypes::BLOCK:
                    square.block[square.blockCount++] = SquareTypes::BLOCK;
                    square.type = SquareTypes::BLOCK;
                    break;
                // Two layers are stacked but the type becomes BLOCK; the layer count alone tells a
                // double block from a single one.
                case SquareTypes::DOUBLEBLOCK:
                    square.block[square.blockCount++] = SquareTypes::BLOCK;
                    square.block[square.blockCount++] = SquareTypes::BLOCK;
                    square.type = SquareTypes::BLOCK;
                    break;
                // Any other kind in the block field leaves an EMPTY square without layers, and its
                // obstacle is not read.
                default:
                    break;
            }
            Emit(BoardEvent{BoardEventKind::SquareCreated, 0, col, row, -1, -1, static_cast<int>(square.type)});
            for (int layer = 0; layer < square.blockCount; ++layer) {
                Emit(BoardEvent{BoardEventKind::LayerAdded, 0, col, row, -1, -1, static_cast<int>(SquareTypes::BLOCK)});
            }
            // Only plain and block squares read their obstacle digit.
            if (file.block == SquareTypes::EMPTY || file.block == SquareTypes::BLOCK ||
                file.block == SquareTypes::DOUBLEBLOCK) {
                CreateObstacles(cell, SquareTypes::NONE);
            }
        }
    }
}

// With NONE the kind comes from the level file; another kind is placed as given. Kinds outside the
// four obstacles change nothing and leave the masks valid, which is why EditSquare is called only
// after the check.
void Board::CreateObstacles(int cell, SquareTypes kind) {
    const Square& at = SquareAt(cell);
    if (kind == SquareTypes::NONE) kind = level.Cell(at.col, at.row).obstacle;
    if (kind != SquareTypes::WIREBLOCK && kind != SquareTypes::SOLIDBLOCK && kind != SquareTypes::UNDESTROYABLE &&
        kind != SquareTypes::THRIVING) {
        return;
    }
    Square& square = EditSquare(cell);
    // The obstacle lies over the block layers and gives the square its type: a double block with a
    // wire holds BLOCK, BLOCK, WIREBLOCK and has type WIREBLOCK.
    if (square.blockCount < square.block.size()) square.block[square.blockCount++] = kind;
    square.type = kind;
    Emit(BoardEvent{BoardEventKind::LayerAdded, 0, square.col, square.row, -1, -1, static_cast<int>(kind)});
    if (kind == SquareTypes::THRIVING && HasItem(cell)) {
        const Item& item = ItemAt(cell);
        // Emitted before the clear, because `item` refers to the slot that ClearItem resets to id
        // 0.
        Emit(BoardEvent{BoardEventKind::PieceDestroyed, item.id, square.col, square.row, -1, -1, item.COLOR});
        ClearItem(cell);
    }
}

}  // namespace match_three
