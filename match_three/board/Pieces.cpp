// Pieces: creation, colour choice, falls and diagonal slides.
#include <string>

#include "engine/core/Log.h"
#include "match_three/board/Board.h"

namespace match_three {

namespace {

// For each set of colours (bit = colour) its size and its k-th member from
// the lowest (a table: the build targets processors without a bit count).
struct OpenColors {
    int8_t count[1 << Board::kPieceLooks] = {};
    int8_t nth[1 << Board::kPieceLooks][Board::kPieceLooks] = {};
    constexpr OpenColors() {
        for (int set = 0; set < (1 << Board::kPieceLooks); ++set) {
            int k = 0;
            for (int color = 0; color < Board::kPieceLooks; ++color) {
                if ((set >> color) & 1) nth[set][k++] = static_cast<int8_t>(color);
            }
            count[set] = static_cast<int8_t>(k);
        }
    }
};
constexpr OpenColors kOpenColor;

}  // namespace

void Board::GenerateNewItems(bool falling) { GenerateNewItems(falling, ~0u); }

void Board::GenerateNewItems(bool falling, uint32_t columns) {
    const bool preset = !falling && willSetWoodPresetColors && !hasSetPresetColors;
    newCells = 0;
    const auto fill = [&](int col, int row) {
        const int cell = Index(col, row);
        // The tutorial layout is 8 x 8: a larger board gets random colours outside it.
        const int fixed = (preset && row < 8 && col < 8)
                              ? kWoodMatchableTilesPreset[static_cast<size_t>(row)][static_cast<size_t>(col)]
                              : kNoColor;
        GenItem(cell, falling, fixed);
    };
    // IsHaveSolidAbove for a whole column at once: the rows from the first
    // filled square down are shadowed. A new piece changes no square and
    // fills only its own, so the open empty squares above the shadow are
    // gathered first, then filled column by column, each from the bottom.
    if (Cells() <= 64 && maxCols <= 32) {
        const SquareMasks& masks = Masks();
        const uint64_t open = ~masks.closed & ~occupied & (falling ? ~masks.shadowed : ~uint64_t{0});
        const uint32_t everyColumn = (maxCols == 32 ? 0u : (1u << maxCols)) - 1u;
        for (uint32_t rest = columns & everyColumn; rest != 0; rest &= rest - 1) {
            const int col = __builtin_ctz(rest);
            // None of these squares is a hole: each gets its piece.
            newCells |= open & (firstColumn << col);
            for (uint64_t here = open & (firstColumn << col); here != 0;) {
                const int cell = 63 - __builtin_clzll(here);
                here &= ~(uint64_t{1} << cell);
                fill(col, RowOf(cell));
            }
        }
        if (!falling) hasSetPresetColors = true;
        return;
    }
    for (int col = 0; col < maxCols; ++col) {
        if (col < 32 && !(columns & (1u << col))) continue;
        if (maxRows <= 64) {
            uint64_t open = 0;
            for (int row = 0; row < maxRows; ++row) {
                const int cell = Index(col, row);
                const Square& square = SquareAt(cell);
                if (falling && square.IsFilled()) break;
                open |= static_cast<uint64_t>(int{!square.IsClosed()} & int{!HasItem(cell)}) << row;
            }
            for (; open != 0; open &= ~(uint64_t{1} << (63 - __builtin_clzll(open)))) {
                const int row = 63 - __builtin_clzll(open);
                fill(col, row);
                if (Index(col, row) < 64) newCells |= uint64_t{1} << Index(col, row);
            }
            continue;
        }
        int shadowFrom = maxRows;
        for (int row = 0; falling && row < maxRows; ++row) {
            if (SquareAt(Index(col, row)).IsFilled()) {
                shadowFrom = row;
                break;
            }
        }
        for (int row = maxRows - 1; row >= 0; --row) {
            const int cell = Index(col, row);
            if (SquareAt(cell).IsClosed() || HasItem(cell) || row >= shadowFrom) continue;
            fill(col, row);
            if (cell < 64) newCells |= uint64_t{1} << cell;
        }
    }
    if (!falling) hasSetPresetColors = true;
}

int Board::GenItem(int cell, bool falling, int fixedColor) {
    if (SquareAt(cell).IsNone()) return 0;
    Item fresh;
    fresh.id = nextItemId++;
    fresh.justCreatedItem = falling;
    fresh.falling = falling;
    // GenColor ends with a masked write of the piece; until then it has no colour.
    Unmask(cell);
    itemsArray[static_cast<size_t>(cell)] = fresh;
    GenColor(cell, kNoColor, false, fixedColor);
    const Item& item = ItemAt(cell);
    if (limitType == LIMIT::TIME && !item.IsIngredient() && random.Range(0, 28) == 1) SetTimeBonus(cell, true);
    const Square& square = SquareAt(cell);
    BoardEvent e{BoardEventKind::PieceCreated, item.id, square.col, square.row, -1, -1, item.COLOR};
    e.falling = falling;
    Emit(e);
    return item.id;
}

void Board::GenColor(int cell, int excluded, bool onlyNormal, int fixedColor) {
    const Square& square = SquareAt(cell);
    uint32_t blocked = 0;
    // Without branches (the neighbours' colours are close to random): an
    // edge reads the square itself and counts for nothing.
    const auto block = [&](int neighbour, bool considered, bool into) {
        const int at = neighbour >= 0 ? neighbour : cell;
        const Square& next = SquareAt(at);
        const unsigned color = static_cast<unsigned>(ItemAt(at).COLOR);
        const bool open = into ? next.CanGoInto() : next.CanGoOut();
        const bool has = ItemAt(at).id != 0;
        const bool counts = considered & (neighbour >= 0) & has & open & (color < 32u);
        blocked |= static_cast<uint32_t>(counts) << (color & 31u);
    };
    block(GetNeighborLeft(cell), square.col >= 2, true);
    block(GetNeighborRight(cell), square.col < maxCols - 1, false);
    block(GetNeighborBottom(cell), true, false);

    // The open colours as bits; the draw takes the k-th of them from the lowest.
    int color = 0;
    if (colorLimit >= 0 && colorLimit <= kPieceLooks) {
        uint32_t open = ((1u << colorLimit) - 1u) & ~blocked;
        if (excluded >= 0 && excluded < 32) open &= ~(1u << excluded);
        const int count = kOpenColor.count[open];
        color = count > 0 ? kOpenColor.nth[open][random.Range(0, count)] : random.Range(0, colorLimit);
    } else {
        // Only a limit set by hand passes the six looks.
        int allowed[32];
        int count = 0;
        for (int i = 0; i < colorLimit && i < 32; ++i) {
            allowed[count] = i;
            count += static_cast<int>((i != excluded) & !((blocked >> i) & 1u));
        }
        color = count > 0 ? allowed[random.Range(0, count)] : random.Range(0, colorLimit);
    }
    if (color == excluded) color = excluded % kPieceLooks;
    if (fixedColor >= 0) color = fixedColor;

    const Ingredients kind = ingrTarget[0];
    if (target == Target::INGREDIENT && (kind == Ingredients::Ingredient1 || kind == Ingredients::Ingredient2) &&
        willSpawnIngredient && totalIngredientOnBoard < maxIngredientOnBoard && square.row + 1 < maxRows &&
        !onlyNormal) {
        willSpawnIngredient = false;
        Item ingredient = ItemAt(cell);
        ingredient.currentType = ItemsTypes::INGREDIENT;
        ingredient.COLOR = static_cast<int>(kind) + kIngredientColorBase;
        ingredient.timeBonus = false;
        PlaceItem(cell, ingredient);
        const Item& item = ItemAt(cell);
        tilesMatchProgress = 0;
        ++totalIngredientOnBoard;
        engine::Log::Warning("[LevelManager] GG ingredient created at col " + std::to_string(square.col));
        Emit(BoardEvent{BoardEventKind::IngredientCreated, item.id, square.col, square.row});
        return;
    }
    // The colour is read back from the look, so merged looks read as one colour.
    SetItemColor(cell, (mode == Match3Mode::Drop && color == 5) ? 4 : color);
}

void Board::MoveItem(int from, int to, BoardEventKind how) {
    MovePiece(from, to);
    MarkEmptied(from);
    MarkEmptied(to);
    if (recordEvents) {
        const Square& a = SquareAt(from);
        const Square& b = SquareAt(to);
        events.push_back(BoardEvent{how, ItemAt(to).id, a.col, a.row, b.col, b.row});
    }
}

void Board::MovePiece(int from, int to) {
    Item& moved = itemsArray[static_cast<size_t>(to)];
    Item& source = itemsArray[static_cast<size_t>(from)];
    if (planes.valid) {
        // Pieces move into empty squares; anything else is cleared first.
        if ((occupied >> to) & 1u) Unmask(to);
        // The piece keeps its colour: only its own plane changes.
        const unsigned color = static_cast<unsigned>(source.COLOR);
        const bool has = source.id != 0;
        const bool ingredient = has & (source.currentType == ItemsTypes::INGREDIENT);
        const bool counts = has & !ingredient & (color < static_cast<unsigned>(kPieceLooks));
        const uint64_t fromBit = ~(uint64_t{1} << from);
        uint64_t& plane = planes.bits[counts ? color : 0u];
        plane = (plane & fromBit) | (static_cast<uint64_t>(counts) << to);
        occupied = (occupied & fromBit) | (static_cast<uint64_t>(has) << to);
        ingredientCells = (ingredientCells & fromBit) | (static_cast<uint64_t>(ingredient) << to);
    }
    moved = source;
    source = Item{};
}

// MovePiece for a small board's piece moving into an empty square: the
// empty square has no bit in any mask, so each mask the piece is in just
// trades the two bits.
void Board::MoveIntoGap(int from, int to) {
    Item& source = itemsArray[static_cast<size_t>(from)];
    const uint64_t both = (uint64_t{1} << from) | (uint64_t{1} << to);
    const unsigned color = static_cast<unsigned>(source.COLOR);
    const bool ingredient = source.currentType == ItemsTypes::INGREDIENT;
    const bool counts = !ingredient & (color < static_cast<unsigned>(kPieceLooks));
    planes.bits[counts ? color : 0u] ^= counts ? both : 0;
    occupied ^= both;
    ingredientCells ^= ingredient ? both : 0;
    itemsArray[static_cast<size_t>(to)] = source;
    source = Item{};
}

// The pieces above the lowest gap, from the bottom up, each into the next
// free square. Moves go downward only, so the mask above holds while they run.
// The column is not marked as changed: the refill that follows fills it
// (no square of it is closed), so nothing can fall there next.
void Board::CloseUpColumn(int col) {
    const uint64_t column = firstColumn << col;
    const uint64_t before = occupied;
    const uint64_t gaps = column & ~before;
    if (gaps == 0) return;
    int free = 63 - __builtin_clzll(gaps);
    for (uint64_t pieces = before & column & ((uint64_t{1} << free) - 1); pieces != 0;) {
        const int cell = 63 - __builtin_clzll(pieces);
        pieces &= ~(uint64_t{1} << cell);
        MoveIntoGap(cell, free);
        if (recordEvents) {
            events.push_back(BoardEvent{BoardEventKind::PieceMoved, ItemAt(free).id, col, RowOf(cell), col, RowOf(free)});
        }
        free -= maxCols;
    }
}

void Board::FallOut(int cell) {
    if (!HasItem(cell)) return;
    int below = GetNeighborBottom(cell);
    if (below < 0) return;
    if (SquareAt(below).IsNone()) {
        for (int c = below + maxCols; c < Cells(); c += maxCols) {
            if (!SquareAt(c).IsNone()) {
                below = c;
                break;
            }
        }
    }
    const Square& target = SquareAt(below);
    if (target.IsNone() || target.IsFilled() || HasItem(below)) return;
    MoveItem(cell, below, BoardEventKind::PieceMoved);
}

bool Board::GetNearEmptySquares(int cell) {
    bool moved = false;
    const Square& from = SquareAt(cell);
    if (from.row < maxRows - 1) {
        const int downRight = GetSquare(from.col + 1, from.row + 1, true);
        if (SquareAt(downRight).CanGoInto() && !HasItem(downRight) && !ItemAt(cell).falling) {
            MoveItem(cell, downRight, BoardEventKind::PieceSlid);
            SetFalling(downRight, true);
            cell = downRight;
            moved = true;
        }
    }
    const Square& now = SquareAt(cell);
    if (now.row < maxRows - 1 && now.col != 0) {
        const int downLeft = GetSquare(now.col - 1, now.row + 1, true);
        if (SquareAt(downLeft).CanGoInto() && !HasItem(downLeft) && !ItemAt(cell).falling) {
            MoveItem(cell, downLeft, BoardEventKind::PieceSlid);
            SetFalling(downLeft, true);
            return true;
        }
    }
    return moved;
}

}  // namespace match_three
