#pragma once
// The board's piece colours as the level debugger keeps them: one number a
// cell in row order, -1 where no plain piece stands (a hole, an ingredient).
#include <array>
#include <vector>

#include "match_three/board/Board.h"
#include "match_three/kit/LevelDebugger.h"

namespace match_three {

std::vector<int> LayoutOf(const Board& board);

// Recolours the plain pieces from a loaded layout (each change is a
// PieceRecoloured event). Numbers that are not a colour of the level, and
// cells without a plain piece or past the layout's entries, keep what they
// have. Answers the pieces recoloured.
int ApplyLayout(Board& board, const std::array<int, LevelDebugger::kEntries>& layout);

}  // namespace match_three
