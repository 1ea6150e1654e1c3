#pragma once
// What a level file gives: the board size, the goal and limit, the colours,
// the score thresholds, the goals and one cell record per square.
#include <array>
#include <vector>

#include "match_three/board/BoardTypes.h"

namespace match_three {

// One cell of the level file: the block digit, then the obstacle digit.
struct SquareBlocks {
    SquareTypes block = SquareTypes::EMPTY;
    SquareTypes obstacle = SquareTypes::NONE;
};

struct LevelData {
    int maxRows = 8;
    int maxCols = 10;
    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    int Limit = 30;
    int colorLimit = 6;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    std::array<int, kGoalSlots> ingrCountTarget{};
    std::array<Ingredients, kGoalSlots> ingrTarget{};
    std::array<CollectItems, kGoalSlots> collectItems{};
    // Index col + row * maxCols.
    std::vector<SquareBlocks> levelSquaresFile = std::vector<SquareBlocks>(81);
    bool levelLoaded = false;

    const SquareBlocks& Cell(int col, int row) const { return levelSquaresFile[static_cast<size_t>(col + row * maxCols)]; }
};

}  // namespace match_three
