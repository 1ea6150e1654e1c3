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
    for (uint32_t rest = lines & ((1u << kLinePatterns.size()) - 1u); rest != 0; rest &= rest - 1) {
        const int p = __builtin_ctz(rest);
        if (TryLine(board, t, color, kLinePatterns[static_cast<size_t>(p)], hint)) {
            hint.pattern = p + 1;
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

// Boards of up to 64 squares, from the board's own masks: bit = cell, so a
// neighbour in the row is a shift by one, in the column a shift by maxCols.
// A shift off the top or bottom row leaves the board's bits; only a wrap
// into the next row needs the column mask.
class CellBits {
public:
    explicit CellBits(const Board& board)
        : board(board), columnOk(board.ColumnOk()), planes(board.ColorPlanes()) {
        const Board::SquareMasks& masks = board.Masks();
        targets = board.Occupied() & ~masks.wire & masks.open;
        notWire = ~masks.wire;
        down = board.maxCols < 64 ? board.maxCols : 0;
        down2 = 2 * board.maxCols < 64 ? 2 * board.maxCols : 0;
    }

    // For one colour, the targets t whose square t + (dc, dr) holds a piece
    // of it (a: any, m: one that may move).
    struct Around {
        uint64_t l1, l2, r1, r2, u1, u2, d1, d2;
        uint64_t mLeft, mRight, mAbove, mBelow;
    };
    Around Of(int color) const {
        const uint64_t a = planes.bits[color], m = a & notWire;
        Around n{};
        n.l1 = (a << 1) & columnOk[1];
        n.l2 = (a << 2) & columnOk[0];
        n.r1 = (a >> 1) & columnOk[3];
        n.r2 = (a >> 2) & columnOk[4];
        n.u1 = Up(a, down);
        n.u2 = Up(a, down2);
        n.d1 = Down(a, down);
        n.d2 = Down(a, down2);
        n.mLeft = (m << 1) & columnOk[1];
        n.mRight = (m >> 1) & columnOk[3];
        n.mAbove = Up(m, down);
        n.mBelow = Down(m, down);
        return n;
    }

    uint64_t Candidates(const Around& n) const {
        const uint64_t leftPair = n.l1 & n.l2, rightPair = n.r1 & n.r2, upPair = n.u1 & n.u2,
                       downPair = n.d1 & n.d2;
        // The twelve line patterns, by their moving piece.
        uint64_t found = (n.mBelow | n.mAbove) & (leftPair | rightPair);
        found |= (n.mRight | n.mLeft) & (upPair | downPair);
        found |= n.mLeft & rightPair;
        found |= n.mRight & leftPair;
        found |= n.mAbove & downPair;
        found |= n.mBelow & upPair;
        // The middle pattern: exactly three neighbours, the odd one moving.
        found |= n.d1 & n.u1 & n.l1 & ~n.r1 & n.mLeft;
        found |= n.d1 & n.u1 & n.r1 & ~n.l1 & n.mRight;
        found |= n.d1 & n.l1 & n.r1 & ~n.u1 & n.mBelow;
        found |= n.u1 & n.l1 & n.r1 & ~n.d1 & n.mAbove;
        return found & targets;
    }

    // The line patterns (bit p = kLinePatterns[p]) whose three pieces are
    // in place around `cell`; a pattern left out cannot fit there.
    static uint32_t LinesAt(const Around& n, int cell) {
        const uint64_t leftPair = n.l1 & n.l2, rightPair = n.r1 & n.r2, upPair = n.u1 & n.u2,
                       downPair = n.d1 & n.d2;
        // In the order of kLinePatterns: the moving piece, then the other two.
        const uint64_t fit[12] = {n.mBelow & leftPair,  n.mAbove & leftPair, n.mBelow & rightPair,
                                  n.mAbove & rightPair, n.mRight & upPair,   n.mRight & downPair,
                                  n.mLeft & upPair,     n.mLeft & downPair,  n.mLeft & rightPair,
                                  n.mRight & leftPair,  n.mAbove & downPair, n.mBelow & upPair};
        uint32_t lines = 0;
        for (int p = 0; p < 12; ++p) lines |= static_cast<uint32_t>((fit[p] >> cell) & 1u) << p;
        return lines;
    }

    // The first cell of `cells` in search order: columns from the left, each from the top.
    int First(uint64_t cells) const {
        for (int col = 0;; ++col) {
            const uint64_t here = cells & (board.FirstColumn() << col);
            if (here != 0) return __builtin_ctzll(here);
        }
    }

private:
    // A shift by 0 stands for one off the board (a column of 64 or more).
    static uint64_t Up(uint64_t set, int shift) { return shift != 0 ? set << shift : 0; }
    static uint64_t Down(uint64_t set, int shift) { return shift != 0 ? set >> shift : 0; }

    const Board& board;
    const std::array<uint64_t, 5>& columnOk;
    const Board::Planes& planes;
    uint64_t targets = 0;
    uint64_t notWire = 0;
    int down = 0;
    int down2 = 0;
};

Hint SearchByCell(const Board& board) {
    const CellBits bits(board);
    for (int color = 0; color < Board::kPieceLooks; ++color) {
        if (board.ColorPlanes().bits[color] == 0) continue;
        const CellBits::Around around = bits.Of(color);
        const uint64_t candidates = bits.Candidates(around);
        if (candidates == 0) continue;
        // The first candidate in search order; which pattern it was is read there.
        const int t = bits.First(candidates);
        Hint hint;
        if (TryAt(board, t, color, hint, CellBits::LinesAt(around, t))) return Found(hint, color, t);
    }
    return Hint{};
}

__extension__ typedef unsigned __int128 Wide;

// Boards of up to 128 squares, cells as bits in search order: bit = col * rows + row.
template <typename Bits>
class BitBoard {
public:
    explicit BitBoard(const Board& board) : board(board), rows(board.maxRows) {
        const int cols = board.maxCols;
        const Bits one = 1;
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
    if (board.Cells() <= 64) return SearchByCell(board);
    if (board.Cells() <= 128) return Search<Wide>(board);
    return Reference(board);
}

}  // namespace match_three
