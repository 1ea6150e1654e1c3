#pragma once
// Groups the runs of one board state into combines: every row run and column
// run of three or more, with crossing runs merged into one combine (L, T,
// plus shapes). A combine reaching five (h + v - 1 >= 5) is worth an extra
// move while playing.
#include <vector>

#include "match_three/board/Board.h"
#include "match_three/board/Matching.h"

namespace match_three {

struct Combine {
    int hCount = 0;
    int vCount = 0;
    CellList items;  // a merged combine lists the shared piece twice
};

class CombineManager {
public:
    // The combines of the whole board, merged ones first (in the order they
    // were merged), then the unmerged runs in scan order: row runs by row,
    // then column runs by column. Applies the five-piece rule to `board`.
    // The returned list points into storage the next call reuses.
    const std::vector<const Combine*>& GetCombine(Board& board);

private:
    int NewCombine();
    void ScanRuns(const Board& board, bool columns, const Matching::Planes& planes);
    static int RunLength(const Board& board, uint64_t plane, int start, bool columns);
    void SetNextItemType(Board& board, const Combine& combine);

    std::vector<Combine> pool;     // every combine made by this call
    int poolUsed = 0;
    std::vector<int> tempCombines; // indices into pool
    std::vector<int> dic;          // per cell: the combine it was last added to; -1: a short column run
    std::vector<char> used;
    std::vector<int> merged;
    std::vector<int> starts;
    std::vector<const Combine*> combines; // the result
};

}  // namespace match_three
