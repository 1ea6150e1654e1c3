#pragma once
// The cascade that follows an accepted swap: destroy the combines, let the
// pieces fall, collect ingredients at the bottom, refill, slide pieces
// diagonally into the gaps below obstacles, repeat while runs or moves
// appear; then the spreading obstacle grows and the level end is tested.
// It runs to the end at once; the events (with their waits) let a scene
// play it back.
#include <functional>

#include "match_three/board/Board.h"
#include "match_three/board/CombineManager.h"

namespace match_three {

class Regeneration;

struct CascadeResult {
    bool ran = false;   // false: refused, another cascade was running
    int steps = 0;      // combine steps (the combo count reached)
    int destroyed = 0;  // pieces destroyed
};

class Cascade {
public:
    static constexpr int kFallPasses = 20;
    static constexpr int kMaxSteps = 1000;

    Cascade(Board& board, Regeneration& regeneration) : board(board), regeneration(regeneration) {}

    // FallingDown. Refused (and logged) while a cascade is running.
    CascadeResult FallingDown();
    bool Running() const { return running; }
    // Called after every combine step of a cascade (a scene may follow it).
    void SetStepObserver(std::function<void()> observer) { stepObserver = std::move(observer); }

    // Steps of the cascade, public for tests. Fall() takes every column.
    void Fall(uint32_t columns = ~0u);
    bool IsPlainColumn(int col) const;
    void CheckIngredient();
    void GrowThrivingBlock();

private:
    int DestroyCombines(int combo);
    void FallColumn(int col);

    Board& board;
    Regeneration& regeneration;
    CombineManager combineManager;
    bool running = false;
    uint32_t plainColumns = 0;  // bit = column without holes or obstacles, taken when a cascade starts
    std::function<void()> stepObserver;
};

}  // namespace match_three
