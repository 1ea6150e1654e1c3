#pragma once
// Regenerating the pieces of the board: the first fill, the reshuffle when no
// move is left, and the recolouring that keeps new pieces out of runs.
#include "match_three/board/Board.h"

namespace match_three {

class Regeneration {
public:
    // Recolour passes before the run-free colouring takes over.
    int maxRecolourPasses = 50;
    // Regenerations in a row without a move before the level is reported.
    static constexpr int kMaxRegenerationsWithoutMove = 3;

    explicit Regeneration(Board& board) : board(board) {}

    void ReGenLevel();
    void DestroyItems(bool withoutEffects);
    // Recolours runs until none is left (only among new pieces with
    // `onlyFalling`, which then lie in `newColumns`, bit = column).
    // `newCells` (boards of up to 64 squares): where the new pieces are, when
    // the caller knows (the cascade, right after its refill).
    void RegenMatches(bool onlyFalling, uint32_t newColumns = ~0u, const uint64_t* newCells = nullptr);
    // The move search found no move: the board regenerates. After
    // kMaxRegenerationsWithoutMove in a row without a move the level is
    // logged as broken and left as it is (false).
    bool NoMatches();
    // The move search found a move: the count of fruitless regenerations restarts.
    void MoveFound() {
        regenerationsWithoutMove = 0;
        reported = false;
    }
    int RegenerationsWithoutMove() const { return regenerationsWithoutMove; }

private:
    void RunFreeColouring();

    Board& board;
    int regenerationsWithoutMove = 0;
    bool reported = false;
};

}  // namespace match_three
