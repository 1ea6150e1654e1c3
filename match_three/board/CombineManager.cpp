#include "match_three/board/CombineManager.h"

namespace match_three {

int CombineManager::NewCombine() {
    if (poolUsed == static_cast<int>(pool.size())) pool.emplace_back();
    Combine& c = pool[static_cast<size_t>(poolUsed)];
    c.hCount = 0;
    c.vCount = 0;
    c.items.clear();
    return poolUsed++;
}

// A run of one colour joins a piece to its left (row scan) or upper (column
// scan) neighbour; ingredients never join. Only runs of three or more become
// candidates; a piece outside any column run of three keeps a short column
// combine, which never merges (-1 in `dic`).
void CombineManager::ScanRuns(const Board& board, bool columns) {
    const int outer = columns ? board.maxCols : board.maxRows;
    const int inner = columns ? board.maxRows : board.maxCols;
    for (int o = 0; o < outer; ++o) {
        int start = 0;
        while (start < inner) {
            const int first = columns ? board.Index(o, start) : board.Index(start, o);
            const Item& head = board.ItemAt(first);
            int length = 1;
            if (head.id != 0 && !head.IsIngredient()) {
                while (start + length < inner) {
                    const int next = columns ? board.Index(o, start + length) : board.Index(start + length, o);
                    const Item& item = board.ItemAt(next);
                    if (item.id == 0 || item.IsIngredient() || item.COLOR != head.COLOR) break;
                    ++length;
                }
            }
            if (length >= 3) {
                const int index = NewCombine();
                Combine& c = pool[static_cast<size_t>(index)];
                c.hCount = columns ? 1 : length;
                c.vCount = columns ? length : 1;
                for (int k = 0; k < length; ++k) {
                    const int cell = columns ? board.Index(o, start + k) : board.Index(start + k, o);
                    c.items.push_back(cell);
                    if (columns) dic[static_cast<size_t>(cell)] = index;
                }
                tempCombines.push_back(index);
            }
            start += length;
        }
    }
}

void CombineManager::SetNextItemType(Board& board, const Combine& combine) {
    if (combine.hCount + combine.vCount - 1 < 5) return;
    ++board.totalMatch5;
    if (board.gameStatus() == GameState::Playing) {
        ++board.Limit;
        board.Emit(BoardEvent{BoardEventKind::ExtraMove, 0, -1, -1, -1, -1, 1});
    }
}

const std::vector<Combine>& CombineManager::GetCombine(Board& board) {
    combines.clear();
    tempCombines.clear();
    poolUsed = 0;
    dic.assign(static_cast<size_t>(board.Cells()), -1);
    ScanRuns(board, false);
    ScanRuns(board, true);
    if (tempCombines.empty()) return combines;

    used.assign(static_cast<size_t>(poolUsed) + tempCombines.size() + 1, 0);
    const auto isUsed = [&](int index) {
        return index < static_cast<int>(used.size()) && used[static_cast<size_t>(index)];
    };
    const auto setUsed = [&](int index) {
        if (index >= static_cast<int>(used.size())) used.resize(static_cast<size_t>(index) + 1, 0);
        used[static_cast<size_t>(index)] = 1;
    };
    std::vector<int> merged;
    if (tempCombines.size() > 1) {
        for (const int c : tempCombines) {
            for (size_t i = 0; i < pool[static_cast<size_t>(c)].items.size(); ++i) {
                const int piece = pool[static_cast<size_t>(c)].items[i];
                const int d = dic[static_cast<size_t>(piece)];
                if (d < 0 || d == c || isUsed(d) || isUsed(c)) continue;
                if (pool[static_cast<size_t>(d)].hCount < 3 && pool[static_cast<size_t>(d)].vCount < 3) continue;
                setUsed(d);
                setUsed(c);
                const int m = NewCombine();
                Combine& mc = pool[static_cast<size_t>(m)];
                const Combine& cc = pool[static_cast<size_t>(c)];
                const Combine& dc = pool[static_cast<size_t>(d)];
                mc.vCount = cc.vCount + dc.vCount - 1;
                mc.hCount = cc.hCount + dc.hCount - 1;
                mc.items = cc.items;
                mc.items.insert(mc.items.end(), dc.items.begin(), dc.items.end());
                SetNextItemType(board, mc);
                for (const int p : cc.items) dic[static_cast<size_t>(p)] = m;
                for (const int p : dc.items) dic[static_cast<size_t>(p)] = m;
                merged.push_back(m);
                break;
            }
        }
    }
    for (const int m : merged) combines.push_back(pool[static_cast<size_t>(m)]);
    for (const int c : tempCombines) {
        if (isUsed(c)) continue;
        SetNextItemType(board, pool[static_cast<size_t>(c)]);
        combines.push_back(pool[static_cast<size_t>(c)]);
    }
    return combines;
}

}  // namespace match_three
