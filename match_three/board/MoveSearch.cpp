#include "match_three/board/MoveSearch.h"

namespace match_three {
namespace {

struct Offset {
    int dc;
    int dr;
};

struct LinePattern {
    Offset moving;
    Offset other1;
    Offset other2;
    MoveDirection direction;
};

constexpr std::array<LinePattern, 12> kLinePatterns = {{
    {{0, 1}, {-1, 0}, {-2, 0}, MoveDirection::Up},
    {{0, -1}, {-1, 0}, {-2, 0}, MoveDirection::Down},
    {{0, 1}, {1, 0}, {2, 0}, MoveDirection::Up},
    {{0, -1}, {1, 0}, {2, 0}, MoveDirection::Down},
    {{1, 0}, {0, -1}, {0, -2}, MoveDirection::Left},
    {{1, 0}, {0, 1}, {0, 2}, MoveDirection::Left},
    {{-1, 0}, {0, -1}, {0, -2}, MoveDirection::Right},
    {{-1, 0}, {0, 1}, {0, 2}, MoveDirection::Right},
    {{-1, 0}, {1, 0}, {2, 0}, MoveDirection::Right},
    {{1, 0}, {-1, 0}, {-2, 0}, MoveDirection::Left},
    {{0, -1}, {0, 1}, {0, 2}, MoveDirection::Down},
    {{0, 1}, {0, -1}, {0, -2}, MoveDirection::Up},
}};

// Bottom, top, left, right: the order the middle pattern checks them.
constexpr std::array<Offset, 4> kAround = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

bool IsWire(const Board& board, int cell) { return board.SquareAt(cell).type == SquareTypes::WIREBLOCK; }

bool HasColor(const Board& board, int cell, int color) {
    return cell >= 0 && board.HasItem(cell) && board.ItemAt(cell).COLOR == color;
}

// The line pattern at target `t`, when all three squares lie on the board.
bool TryLine(const Board& board, int t, int color, const LinePattern& p, Hint& hint) {
    const int col = board.ColOf(t);
    const int row = board.RowOf(t);
    const int m = board.GetSquare(col + p.moving.dc, row + p.moving.dr);
    const int a = board.GetSquare(col + p.other1.dc, row + p.other1.dr);
    const int b = board.GetSquare(col + p.other2.dc, row + p.other2.dr);
    if (m < 0 || a < 0 || b < 0 || col + p.moving.dc < 0 || col + p.other1.dc < 0 || col + p.other2.dc < 0 ||
        row + p.moving.dr < 0 || row + p.other1.dr < 0 || row + p.other2.dr < 0) {
        return false;
    }
    if (!HasColor(board, m, color) || IsWire(board, m) || !HasColor(board, a, color) || !HasColor(board, b, color))
        return false;
    if (!board.SquareAt(t).CanGoInto()) return false;
    hint.items = {m, a, b, -1};
    hint.count = 3;
    hint.moving = m;
    hint.direction = p.direction;
    hint.combineType = CombineType::LShape;
    return true;
}

bool TryMiddle(const Board& board, int t, int color, Hint& hint) {
    const int col = board.ColOf(t);
    const int row = board.RowOf(t);
    std::array<int, 4> found{-1, -1, -1, -1};
    std::array<int, 4> side{};
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = col + kAround[static_cast<size_t>(i)].dc;
        const int r = row + kAround[static_cast<size_t>(i)].dr;
        if (c < 0 || r < 0) continue;
        const int n = board.GetSquare(c, r);
        if (!HasColor(board, n, color)) continue;
        side[static_cast<size_t>(count)] = i;
        found[static_cast<size_t>(count++)] = n;
    }
    if (count != 3 || !board.SquareAt(t).CanGoInto() || IsWire(board, t)) return false;
    int vertical = 0;
    for (int i = 0; i < 3; ++i) vertical += side[static_cast<size_t>(i)] < 2 ? 1 : 0;
    int moving = -1;
    MoveDirection direction = MoveDirection::None;
    if (vertical == 2) {
        moving = found[2];
        direction = board.ColOf(moving) <= board.ColOf(found[0]) ? MoveDirection::Right : MoveDirection::Left;
    } else {
        moving = found[0];
        direction = board.RowOf(moving) > row ? MoveDirection::Up : MoveDirection::Down;
    }
    if (IsWire(board, moving)) return false;
    hint.items = found;
    hint.count = 3;
    hint.moving = moving;
    hint.direction = direction;
    hint.combineType = CombineType::VShape;
    return true;
}

// `lines` (bit p = pattern p) leaves out line patterns known not to fit.
bool TryAt(const Board& board, int t, int color, Hint& hint, uint32_t lines = ~0u) {
    for (size_t p = 0; p < kLinePatterns.size(); ++p) {
        if (!((lines >> p) & 1u)) continue;
        if (TryLine(board, t, color, kLinePatterns[p], hint)) {
            hint.pattern = static_cast<int>(p) + 1;
            return true;
        }
    }
    if (TryMiddle(board, t, color, hint)) {
        hint.pattern = 13;
        return true;
    }
    return false;
}

Hint Found(Hint hint, int color, int t) {
    hint.found = true;
    hint.color = color;
    hint.target = t;
    return hint;
}

__extension__ typedef unsigned __int128 Wide;

// Cells as bits in search order: bit = col * rows + row. `Bits` is a 64-bit
// word for boards of up to 64 squares, 128 bits above.
template <typename Bits>
class BitBoard {
public:
    explicit BitBoard(const Board& board) : board(board), rows(board.maxRows) {
        const int cols = board.maxCols;
        const Bits one = 1;
        if constexpr (sizeof(Bits) == 8) {
            for (int d = 0; d < 5; ++d) {
                rowOk[d] = board.SearchRowOk()[static_cast<size_t>(d)];
                colOk[d] = board.SearchColOk()[static_cast<size_t>(d)];
            }
        } else {
            const Bits column = (one << rows) - 1;
            for (int d = -2; d <= 2; ++d) {
                // Rows r with r + d on the board, in every column.
                const int low = d < 0 ? -d : 0, high = d > 0 ? rows - d : rows;
                Bits inColumn = 0;
                for (int r = low; r < high; ++r) inColumn |= one << r;
                for (int col = 0; col < cols; ++col) {
                    rowOk[d + 2] |= inColumn << (col * rows);
                    if (col + d >= 0 && col + d < cols) colOk[d + 2] |= column << (col * rows);
                }
            }
        }
        // Without branches: what does not count lands in plane 0 as a zero bit.
        for (int col = 0; col < cols; ++col) {
            for (int row = 0; row < rows; ++row) {
                const int cell = board.Index(col, row);
                const Item& item = board.ItemAt(cell);
                const Square& square = board.SquareAt(cell);
                const int at = col * rows + row;
                const bool has = item.id != 0;
                const bool wire = square.type == SquareTypes::WIREBLOCK;
                const bool normal = has && static_cast<unsigned>(item.COLOR) < static_cast<unsigned>(Board::kPieceLooks);
                const int plane = normal ? item.COLOR : 0;
                targets |= static_cast<Bits>(has && !wire && square.CanGoInto()) << at;
                any[plane] |= static_cast<Bits>(normal) << at;
                movable[plane] |= static_cast<Bits>(normal && !wire) << at;
            }
        }
    }

    // Targets t whose square t + (dc, dr) is on the board and in `set`.
    Bits At(Bits set, int dc, int dr) const {
        const int shift = dc * rows + dr;
        const Bits moved = shift >= 0 ? (set >> shift) : (set << -shift);
        return moved & rowOk[dr + 2] & colOk[dc + 2];
    }

    Bits Candidates(int color) const {
        const Bits a = any[color];
        if (a == 0) return 0;
        const Bits m = movable[color];
        const Bits l1 = At(a, -1, 0), l2 = At(a, -2, 0), r1 = At(a, 1, 0), r2 = At(a, 2, 0);
        const Bits u1 = At(a, 0, -1), u2 = At(a, 0, -2), d1 = At(a, 0, 1), d2 = At(a, 0, 2);
        const Bits mBelow = At(m, 0, 1), mAbove = At(m, 0, -1), mRight = At(m, 1, 0), mLeft = At(m, -1, 0);
        const Bits leftPair = l1 & l2, rightPair = r1 & r2, upPair = u1 & u2, downPair = d1 & d2;
        // The twelve line patterns, by their moving piece.
        Bits found = (mBelow | mAbove) & (leftPair | rightPair);
        found |= (mRight | mLeft) & (upPair | downPair);
        found |= mLeft & rightPair;
        found |= mRight & leftPair;
        found |= mAbove & downPair;
        found |= mBelow & upPair;
        // The middle pattern: exactly three neighbours, the odd one moving.
        found |= d1 & u1 & l1 & ~r1 & mLeft;
        found |= d1 & u1 & r1 & ~l1 & mRight;
        found |= d1 & l1 & r1 & ~u1 & mBelow;
        found |= u1 & l1 & r1 & ~d1 & mAbove;
        return found & targets;
    }

    // The line patterns (bit p = kLinePatterns[p]) whose three pieces are
    // in place around target bit `at`; a pattern left out cannot fit there.
    uint32_t LinesAt(int at, int color) const {
        const Bits a = any[color], m = movable[color];
        uint32_t lines = 0;
        for (size_t p = 0; p < kLinePatterns.size(); ++p) {
            const LinePattern& l = kLinePatterns[p];
            const Bits fit = At(m, l.moving.dc, l.moving.dr) & At(a, l.other1.dc, l.other1.dr) &
                             At(a, l.other2.dc, l.other2.dr);
            lines |= static_cast<uint32_t>((fit >> at) & 1u) << p;
        }
        return lines;
    }

    int BitOf(Bits bits) const {
        if constexpr (sizeof(Bits) > 8) {
            const uint64_t low = static_cast<uint64_t>(bits);
            return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(bits >> 64));
        } else {
            return __builtin_ctzll(static_cast<uint64_t>(bits));
        }
    }

    int CellOf(Bits bits) const {
        int index = 0;
        if constexpr (sizeof(Bits) > 8) {
            uint64_t low = static_cast<uint64_t>(bits);
            if (low == 0) {
                low = static_cast<uint64_t>(bits >> 64);
                index = 64;
            }
            index += __builtin_ctzll(low);
        } else {
            index = __builtin_ctzll(static_cast<uint64_t>(bits));
        }
        return board.Index(index / rows, index % rows);
    }

private:
    const Board& board;
    int rows;
    Bits targets = 0;
    Bits rowOk[5] = {};
    Bits colOk[5] = {};
    Bits any[Board::kPieceLooks] = {};
    Bits movable[Board::kPieceLooks] = {};
};

template <typename Bits>
Hint Search(const Board& board) {
    const BitBoard<Bits> bits(board);
    for (int color = 0; color < Board::kPieceLooks; ++color) {
        const Bits candidates = bits.Candidates(color);
        if (candidates == 0) continue;
        // The first candidate in search order; which pattern it was is read there.
        const int t = bits.CellOf(candidates);
        Hint hint;
        if (TryAt(board, t, color, hint, bits.LinesAt(bits.BitOf(candidates), color))) return Found(hint, color, t);
    }
    return Hint{};
}

}  // namespace

Hint MoveSearch::Reference(const Board& board) {
    Hint hint;
    for (int color = 0; color < Board::kPieceLooks; ++color) {
        for (int col = 0; col < board.maxCols; ++col) {
            for (int row = 0; row < board.maxRows; ++row) {
                const int t = board.Index(col, row);
                if (IsWire(board, t) || !board.HasItem(t)) continue;
                if (TryAt(board, t, color, hint)) return Found(hint, color, t);
            }
        }
    }
    return Hint{};
}

Hint MoveSearch::CheckPossibleCombines(const Board& board) {
    if (board.Cells() <= 64) return Search<uint64_t>(board);
    if (board.Cells() <= 128) return Search<Wide>(board);
    return Reference(board);
}

}  // namespace match_three
