#pragma once
// The board model as a scene presenter drives it: start a level, swap two
// pieces, ask for the hint, take the events to play back. Everything runs to
// the end at once; with `Board::waits` the events carry the pauses between
// the cascade's steps, without them only the changes (tests, benchmarks).
#include <cstdint>

#include "match_three/board/Board.h"
#include "match_three/board/Cascade.h"
#include "match_three/board/LevelRules.h"
#include "match_three/board/MoveSearch.h"
#include "match_three/board/Regeneration.h"

namespace match_three {

struct SwapResult {
    bool started = false;   // a swap was tried (a piece to swap with, not caged, not blocked)
    bool accepted = false;  // it made a run (or the hand booster made it free)
    CascadeResult cascade;
};

class BoardController {
public:
    explicit BoardController(uint64_t seed = 1);

    Board& GetBoard() { return board; }
    const Board& GetBoard() const { return board; }

    // The level set-up: the file's values, the pacing for `levelsPlayed`
    // match-three levels played, the squares, the first fill (the tutorial
    // colour layout when `tutorialPreset`), then Playing.
    void StartLevel(const LevelData& level, int levelsPlayed, bool tutorialPreset = false);

    // The player drags the piece on (col, row) toward `direction`.
    SwapResult Switching(int col, int row, MoveDirection direction);

    // The move search after the board settled. No move: the board
    // regenerates (NoMatchesCor) and the search runs again, until a move is
    // found or the regenerations give up.
    Hint CheckPossibleCombines();

    // Free swaps: the next accepted swap costs no move and clears the booster.
    bool handBooster = false;

    Cascade& GetCascade() { return cascade; }
    Regeneration& GetRegeneration() { return regeneration; }
    BoardEvents TakeEvents() { return board.TakeEvents(); }

private:
    Board board;
    Regeneration regeneration;
    Cascade cascade;
};

}  // namespace match_three
