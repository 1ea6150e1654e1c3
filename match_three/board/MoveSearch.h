#pragma once
// The move search: one swap that would make a run, for the hint, or none
// (then the board regenerates). Colours are tried in order, each over the
// columns from the left and each column from the top; at each square the
// twelve line patterns, then the middle pattern, which needs exactly three
// neighbours of the colour (four, a plus around the square, is not taken).
#include <array>

#include "match_three/board/Board.h"

namespace match_three {

struct Hint {
    bool found = false;
    int color = kNoColor;
    int target = -1;                       // the square the moving piece moves into
    std::array<int, 4> items{-1, -1, -1, -1};  // the pieces, in the order the pattern added them
    int count = 0;
    int moving = -1;                       // cell of the moving piece (the hinted drag)
    MoveDirection direction = MoveDirection::None;
    CombineType combineType = CombineType::LShape;
    int pattern = 0;                       // 1..12 line patterns, 13 the middle pattern
};

class MoveSearch {
public:
    // The search, with a bitboard per colour; the same answer as Reference().
    static Hint CheckPossibleCombines(const Board& board);
    // The search square by square, as the patterns are written.
    static Hint Reference(const Board& board);
};

}  // namespace match_three
