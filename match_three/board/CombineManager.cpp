#include "match_three/board/CombineManager.h"

#include <algorithm>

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
// candidates, row runs by row, column runs by column; a piece outside any
// column run of three keeps a short column combine, which never merges (-1
// in `dic`).
// The length of the run of `plane` (a colour's plane, bits = cells) that
// starts at `start` and goes right along the row or down the column.
int CombineManager::RunLength(const Board& board, uint64_t plane, int start, bool columns) {
    if (!columns) {
        const uint64_t rest = ~(plane >> start);
        const int length = rest == 0 ? 64 - start : __builtin_ctzll(rest);
        return std::min(length, board.maxCols - board.ColOf(start));
    }
    // A bit steps a row down at a time and dies at the first gap, which
    // ends the walk.
    int length = 1;
    uint64_t bit = uint64_t{1} << start;
    for (int step = 1; step < board.maxRows && bit != 0; ++step) {
        bit = board.maxCols < 64 ? (bit << board.maxCols) & plane : 0;
        length += int{bit != 0};
    }
    return length;
}

void CombineManager::ScanRuns(const Board& board, bool columns, const Matching::Planes& planes) {
    const int cols = board.maxCols;
    const int rows = board.maxRows;
    const auto color = [&](int cell) {
        const Item& item = board.ItemAt(cell);
        return (item.id == 0 || item.IsIngredient()) ? kNoColor : item.COLOR;
    };
    // Where runs start, in scan order.
    starts.clear();
    if (planes.valid) {
        uint64_t first = 0;
        for (const uint64_t p : planes.bits) {
            if (!columns) {
                const uint64_t three = p & (p >> 1) & (p >> 2) & board.RowRunStarts();
                first |= three & ~(three << 1);
            } else if (2 * cols < 64) {
                const uint64_t three = p & (p >> cols) & (p >> (2 * cols));
                first |= three & ~(three << cols);
            }
        }
        if (!columns) {
            for (; first != 0; first &= first - 1) starts.push_back(__builtin_ctzll(first));
        } else {
            // Column by column, each from the top.
            for (int col = 0; first != 0 && col < cols; ++col) {
                const uint64_t column = board.FirstColumn() << col;
                for (uint64_t here = first & column; here != 0; here &= here - 1) starts.push_back(__builtin_ctzll(here));
                first &= ~column;
            }
        }
    } else {
        const int outer = columns ? cols : rows;
        const int inner = columns ? rows : cols;
        for (int o = 0; o < outer; ++o) {
            for (int i = 0; i + 2 < inner; ++i) {
                const int at = columns ? board.Index(o, i) : board.Index(i, o);
                const int step = columns ? cols : 1;
                const int k = color(at);
                if (k == kNoColor || color(at + step) != k || color(at + 2 * step) != k) continue;
                if (i > 0 && color(at - step) == k) continue;
                starts.push_back(at);
            }
        }
    }
    const int step = columns ? cols : 1;
    const int limit = columns ? rows : cols;
    for (const int start : starts) {
        const int k = color(start);
        const int index = NewCombine();
        Combine& c = pool[static_cast<size_t>(index)];
        int at = start;
        const int position = columns ? start / cols : start % cols;
        const int length = planes.valid ? RunLength(board, planes.bits[k], start, columns) : [&] {
            int n = 0;
            for (int i = position; i < limit && color(start + n * step) == k; ++i) ++n;
            return n;
        }();
        for (int i = 0; i < length; ++i, at += step) {
            c.items.push_back(at);
            if (columns) dic[static_cast<size_t>(at)] = index;
        }
        c.hCount = columns ? 1 : length;
        c.vCount = columns ? length : 1;
        tempCombines.push_back(index);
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

const std::vector<const Combine*>& CombineManager::GetCombine(Board& board) {
    combines.clear();
    const Matching::Planes& planes = board.ColorPlanes();
    if (planes.valid && !Matching::HasRun(board, planes)) return combines;
    tempCombines.clear();
    // Only the cells of the last call's combines were written.
    if (dic.size() == static_cast<size_t>(board.Cells())) {
        for (int c = 0; c < poolUsed; ++c) {
            for (const int cell : pool[static_cast<size_t>(c)].items) dic[static_cast<size_t>(cell)] = -1;
        }
    } else {
        dic.assign(static_cast<size_t>(board.Cells()), -1);
    }
    poolUsed = 0;
    ScanRuns(board, false, planes);
    ScanRuns(board, true, planes);
    if (tempCombines.empty()) return combines;

    used.assign(static_cast<size_t>(poolUsed) + tempCombines.size() + 1, 0);
    const auto isUsed = [&](int index) {
        return index < static_cast<int>(used.size()) && used[static_cast<size_t>(index)];
    };
    const auto setUsed = [&](int index) {
        if (index >= static_cast<int>(used.size())) used.resize(static_cast<size_t>(index) + 1, 0);
        used[static_cast<size_t>(index)] = 1;
    };
    merged.clear();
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
    // The pool no longer grows: its addresses hold until the next call.
    for (const int m : merged) combines.push_back(&pool[static_cast<size_t>(m)]);
    for (const int c : tempCombines) {
        if (isUsed(c)) continue;
        SetNextItemType(board, pool[static_cast<size_t>(c)]);
        combines.push_back(&pool[static_cast<size_t>(c)]);
    }
    return combines;
}

}  // namespace match_three
