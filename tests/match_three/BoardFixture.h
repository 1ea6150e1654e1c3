/*
 * Turns rows of characters into a loaded board and a board's pieces back into rows, so that tests
 * can state positions and results as pictures. Draw loads an empty level of the right size, lets
 * the board generate it, then sets each square and its piece and clears the events this caused.
 * Colours reads the pieces only; square kinds don't appear in its text.
 */
#pragma once
// Small boards drawn as text for the match-three tests.
//   colours: '0'..'5' a piece of that colour, 'I' an ingredient (kind 1), '.' no piece
//   kinds:   '.' plain, '#' hole, 'w' wire cage, 's' solid, 'u' indestructible,
//            't' spreading, 'b' one target block, 'B' two target blocks
#include <string>
#include <vector>

#include "match_three/board/Board.h"

namespace match_three::test {

// Plain squares throughout, one entry per cell, marked as loaded so that the board takes it like a
// level read from a file.
inline LevelData LevelOfSize(int cols, int rows) {
    LevelData level;
    level.maxCols = cols;
    level.maxRows = rows;
    level.levelSquaresFile.assign(static_cast<size_t>(cols * rows), SquareBlocks{});
    level.levelLoaded = true;
    return level;
}

// The size comes from the number of rows and the length of the first one. There must be at least
// one row, all rows must be equally long, and kinds is either left out or has the same shape.
inline void Draw(Board& board, const std::vector<std::string>& colours, const std::vector<std::string>& kinds = {}) {
    const int rows = static_cast<int>(colours.size());
    const int cols = static_cast<int>(colours[0].size());
    board.Load(LevelOfSize(cols, rows));
    // Must come before the edits below, which change the squares this creates.
    board.GenerateLevel();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int cell = board.Index(col, row);
            Square& square = board.EditSquare(cell);
            const char kind = kinds.empty() ? '.' : kinds[static_cast<size_t>(row)][static_cast<size_t>(col)];
            // A kind needs its type and also a layer on the square's stack; 'B' adds two layers
            // and ends with a blockCount of 2.
            const auto layer = [&](SquareTypes t) { square.block[square.blockCount++] = t; };
            switch (kind) {
                case '#': square.type = SquareTypes::NONE; break;
                case 'w': square.type = SquareTypes::WIREBLOCK; layer(SquareTypes::WIREBLOCK); break;
                case 's': square.type = SquareTypes::SOLIDBLOCK; layer(SquareTypes::SOLIDBLOCK); break;
                case 'u': square.type = SquareTypes::UNDESTROYABLE; layer(SquareTypes::UNDESTROYABLE); break;
                case 't': square.type = SquareTypes::THRIVING; layer(SquareTypes::THRIVING); break;
                case 'b': square.type = SquareTypes::BLOCK; layer(SquareTypes::BLOCK); break;
                case 'B': square.type = SquareTypes::BLOCK; layer(SquareTypes::BLOCK); layer(SquareTypes::BLOCK); break;
                default: break;
            }
            const char c = colours[static_cast<size_t>(row)][static_cast<size_t>(col)];
            // Comes after the switch because both questions depend on the type just set. A piece
            // drawn on a hole or a filled square is left out.
            if (c == '.' || square.IsNone() || square.IsFilled()) continue;
            // An ingredient starts as a piece of colour 0 and is rewritten below, since 'I' - '0'
            // is no colour.
            board.GenItem(cell, false, c == 'I' ? 0 : c - '0');
            if (c == 'I') {
                Item item = board.ItemAt(cell);
                item.currentType = ItemsTypes::INGREDIENT;
                item.COLOR = kIngredientColorBase + 1;
                // The item above is a copy, so it has to be placed again for the board to see the
                // change. The ingredient count is raised by hand.
                board.PlaceItem(cell, item);
                ++board.totalIngredientOnBoard;
            }
        }
    }
    board.events.clear();
}

// The colours of the board as text, '.' for no piece, 'I' for an ingredient.
inline std::vector<std::string> Colours(const Board& board) {
    std::vector<std::string> out;
    for (int row = 0; row < board.maxRows; ++row) {
        std::string line;
        for (int col = 0; col < board.maxCols; ++col) {
            const int cell = board.Index(col, row);
            // Asked first, so that an empty cell's item is never read for a colour.
            if (!board.HasItem(cell)) {
                line += '.';
            } else if (board.ItemAt(cell).IsIngredient()) {
                line += 'I';
            } else {
                line += static_cast<char>('0' + board.ItemAt(cell).COLOR);
            }
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace match_three::test
