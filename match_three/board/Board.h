#pragma once
// The match-three board model: squares with their layers, the pieces on them
// and the level's counters. It is the rules half of the board controller; a
// scene mirrors it square by square and plays its events (BoardEvents.h).
//
// Cells are indexed col + row * maxCols, rows from the top. A cell whose
// `Item::id` is 0 holds no piece.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/services/Random.h"
#include "match_three/Match3Mode.h"
#include "match_three/board/BoardEvents.h"
#include "match_three/board/BoardTypes.h"
#include "match_three/board/LevelData.h"

namespace match_three {

struct Square {
    int col = 0;
    int row = 0;
    SquareTypes type = SquareTypes::EMPTY;
    // Layers stacked on the square, newest last (block layers, then the obstacle).
    std::array<SquareTypes, 4> block{};
    uint8_t blockCount = 0;

    bool CanGoInto() const {
        return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK ||
               type == SquareTypes::DOUBLEBLOCK;
    }
    bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
    bool IsNone() const { return type == SquareTypes::NONE; }
    bool IsHaveDestroybleObstacle() const { return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING; }
    // Filled by an obstacle: nothing falls into or through it.
    bool IsFilled() const { return HasTypeIn(kFilledTypes); }
    // A hole or filled: no piece comes here.
    bool IsClosed() const { return HasTypeIn(kFilledTypes | (1u << static_cast<unsigned>(SquareTypes::NONE))); }
    static constexpr uint32_t kFilledTypes = (1u << static_cast<unsigned>(SquareTypes::SOLIDBLOCK)) |
                                             (1u << static_cast<unsigned>(SquareTypes::UNDESTROYABLE)) |
                                             (1u << static_cast<unsigned>(SquareTypes::THRIVING));
    bool HasTypeIn(uint32_t types) const { return ((types >> static_cast<unsigned>(type)) & 1u) != 0; }
};

struct Item {
    int id = 0;  // 0: no piece
    int COLOR = kNoColor;
    ItemsTypes currentType = ItemsTypes::NONE;
    bool justCreatedItem = false;
    bool falling = false;
    bool timeBonus = false;  // the "5sec" bonus of a time level

    bool Exists() const { return id != 0; }
    bool IsIngredient() const { return currentType == ItemsTypes::INGREDIENT; }
};

class Board {
public:
    static constexpr int kPieceLooks = 6;     // sprites of a piece: colours 0..5
    static constexpr int kMoneyLook = 3;      // the look drawn as a coin ("money")
    static constexpr int kMinColors = 3;      // fewer colours leave no run-free board

    explicit Board(uint64_t seed = 1);

    // --- level -------------------------------------------------------------
    // Takes the level file's values (the colour limit clamped, with a log).
    void Load(const LevelData& data);
    const LevelData& Level() const { return level; }

    // --- geometry ----------------------------------------------------------
    int Cells() const { return maxCols * maxRows; }
    // Boards of up to 64 squares: the cells (bit = cell) with two more cells
    // to their right in the same row.
    uint64_t RowRunStarts() const { return rowRunStarts; }
    // Boards of up to 64 squares: the cells of column 0 (bit = cell).
    uint64_t FirstColumn() const { return firstColumn; }
    // Boards of up to 64 squares: entry d + 2 holds the cells whose column + d
    // lies on the board.
    const std::array<uint64_t, 5>& ColumnOk() const { return columnOk; }
    // Boards of up to 64 squares: the columns (bit = column) with a cell in
    // `cells`, and the cells of `columns`.
    uint32_t ColumnsOf(uint64_t cells) const {
        // Each fold doubles the rows gathered into the top one.
        uint64_t folded = cells;
        for (int span = maxCols; span < Cells() && span < 64; span *= 2) folded |= folded >> span;
        return static_cast<uint32_t>(folded) & (maxCols >= 32 ? ~0u : (1u << maxCols) - 1u);
    }
    uint64_t CellsOf(uint32_t columns) const {
        uint64_t cells = 0;
        for (uint32_t rest = columns & (maxCols >= 32 ? ~0u : (1u << maxCols) - 1u); rest != 0; rest &= rest - 1)
            cells |= firstColumn << __builtin_ctz(rest);
        return cells;
    }
    int Index(int col, int row) const { return col + row * maxCols; }
    int ColOf(int cell) const { return cellCol[static_cast<size_t>(cell)]; }
    int RowOf(int cell) const { return cellRow[static_cast<size_t>(cell)]; }
    // -1 off the board; with `safe` the coordinates are clamped into it.
    int GetSquare(int col, int row, bool safe = false) const {
        if (safe) {
            col = std::clamp(col, 0, maxCols - 1);
            row = std::clamp(row, 0, maxRows - 1);
        }
        if (col < 0 || row < 0 || col >= maxCols || row >= maxRows) return -1;
        return Index(col, row);
    }
    // Defined here: the hot paths call them for nearly every piece.
    int GetNeighborLeft(int cell, bool safe = false) const { return Neighbor(cell, kLeft, safe); }
    int GetNeighborRight(int cell, bool safe = false) const { return Neighbor(cell, kRight, safe); }
    int GetNeighborTop(int cell, bool safe = false) const { return Neighbor(cell, kTop, safe); }
    int GetNeighborBottom(int cell, bool safe = false) const { return Neighbor(cell, kBottom, safe); }
    // The existing neighbours in the order bottom, top, left, right.
    int GetAllNeghbors(int cell, std::array<int, 4>& out) const;
    bool IsHaveSolidAbove(int cell) const;
    // Per column, the lowest square that is not a hole (-1 for a column of holes).
    std::vector<int> GetBottomRow() const;

    const Square& SquareAt(int cell) const { return squaresArray[static_cast<size_t>(cell)]; }
    // For changing a square (its kind, its layers): the square masks are
    // taken again on their next use.
    Square& EditSquare(int cell) {
        squareMasksStale = true;
        return squaresArray[static_cast<size_t>(cell)];
    }
    const std::vector<Square>& Squares() const { return squaresArray; }
    const Item& ItemAt(int cell) const { return itemsArray[static_cast<size_t>(cell)]; }
    // Every change of a piece's existence, colour or kind goes through these,
    // so the masks below stay right.
    void PlaceItem(int cell, const Item& item) {
        Unmask(cell);
        itemsArray[static_cast<size_t>(cell)] = item;
        Mask(cell);
    }
    void ClearItem(int cell) {
        Unmask(cell);
        itemsArray[static_cast<size_t>(cell)] = Item{};
    }
    void SetItemColor(int cell, int color) {
        Unmask(cell);
        itemsArray[static_cast<size_t>(cell)].COLOR = color;
        Mask(cell);
    }
    void SwapItems(int a, int b) {
        const Item first = ItemAt(a);
        PlaceItem(a, ItemAt(b));
        PlaceItem(b, first);
    }
    // The flags no mask follows.
    void SetFalling(int cell, bool falling) { itemsArray[static_cast<size_t>(cell)].falling = falling; }
    void SetTimeBonus(int cell, bool bonus) { itemsArray[static_cast<size_t>(cell)].timeBonus = bonus; }
    bool HasItem(int cell) const { return itemsArray[static_cast<size_t>(cell)].id != 0; }
    int ColorAt(int cell) const { return HasItem(cell) ? itemsArray[static_cast<size_t>(cell)].COLOR : kNoColor; }
    // The cell holding the piece with this id, or -1.
    int FindItem(int id) const;
    // The look (sprite index) a colour shows: on a Drop level look 4 is
    // replaced by look 5, so colour 4 shows look 5.
    // Without branches: the colour of a destroyed piece is close to random.
    int LookOf(int color) const { return color + int{(mode == Match3Mode::Drop) & (color == 4)}; }
    bool IsMoney(const Item& item) const {
        return (int{item.currentType != ItemsTypes::INGREDIENT} & int{LookOf(item.COLOR) == kMoneyLook}) != 0;
    }

    // --- building and filling (BoardBuild.cpp, Pieces.cpp) --------------------
    void GenerateLevel();
    void CreateObstacles(int cell, SquareTypes kind);
    void GenerateNewItems(bool falling);
    // Only the columns set in `columns` (bit = column), for the cascade.
    void GenerateNewItems(bool falling, uint32_t columns);
    int GenItem(int cell, bool falling, int fixedColor = kNoColor);
    void GenColor(int cell, int excluded, bool onlyNormal, int fixedColor);
    void FallOut(int cell);
    bool GetNearEmptySquares(int cell);
    void MoveItem(int from, int to, BoardEventKind how);
    // Boards of up to 64 squares, a column without holes or obstacles: its
    // pieces fall to close every gap (as the fall passes would).
    void CloseUpColumn(int col);

    // --- destruction (Destruction.cpp) --------------------------------------
    void DestroyItem(int cell, bool showScore);
    void DestroyBlock(int cell);
    // Defined here: every destroyed piece scores.
    void PopupScore(int points, int cell) {
        Score += points;
        if (!recordEvents) return;
        const Square& square = SquareAt(cell);
        events.push_back(BoardEvent{BoardEventKind::ScorePopup, 0, square.col, square.row, -1, -1, points});
    }
    // Goal bookkeeping for a destroyed piece, or for a removed block layer
    // when `piece` is null.
    void CheckCollectedTarget(int cell, const Item* piece);
    // Whether a destroyed piece can count toward a goal at all: on most
    // levels no goal slot collects pieces, and the bookkeeping ends at once.
    bool PiecesFeedGoals() const {
        if (target == Target::INGREDIENT) return true;
        for (int j = 0; j < totalTargetsToCollect && j < kGoalSlots; ++j) {
            if (ingrCountTarget[static_cast<size_t>(j)] > 0) return true;
        }
        return false;
    }

    // --- state --------------------------------------------------------------
    GameState gameStatus() const { return status; }
    void SetGameStatus(GameState state);

    // --- events and waits -----------------------------------------------------
    bool recordEvents = true;  // off: no events at all (benchmarks)
    bool waits = true;         // off: no Wait events ("no waits" mode for tests)
    BoardEvents events;
    BoardEvents TakeEvents();
    void Emit(const BoardEvent& e) {
        if (recordEvents) events.push_back(e);
    }
    void Wait(float seconds) {
        if (recordEvents && waits) events.push_back(BoardEvent{BoardEventKind::Wait, 0, -1, -1, -1, -1, 0, seconds});
    }

    engine::Random& Rng() { return random; }

    // --- board fields ---------------------------------------------------------
    int maxRows = 8;
    int maxCols = 10;
    Match3Mode mode = Match3Mode::Drop;

    Target target = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;
    int Limit = 30;
    int colorLimit = 6;
    int star1 = 0, star2 = 0, star3 = 0;
    std::array<int, kGoalSlots> ingrCountTarget{};
    std::array<int, kGoalSlots> ingrInitialCountTarget{};
    std::array<Ingredients, kGoalSlots> ingrTarget{};
    std::array<CollectItems, kGoalSlots> collectItems{};
    std::array<int, kGoalSlots> ingredientCountNoTarget{};
    int totalTargetsToCollect = 1;
    int targetBlocks = 0;

    int scoreForItem = 10, scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
        scoreForThrivingBlock = 100;
    int Score = 0;
    double m3Coins = 0.0;  // the level's own coin counter

    bool ingredientModeNoTarget = true;
    int maxIngredientOnBoard = 5;
    int tilesNeededForDropIngredient = 80;
    int tilesMatchProgress = 0;
    int totalIngredientOnBoard = 0;
    bool willSpawnIngredient = false;

    bool willSetWoodPresetColors = false;
    bool hasSetPresetColors = false;
    bool thrivingBlockDestroyed = false;
    bool onlyFalling = false;
    bool dragBlocked = false;
    bool callingHelper = false;

    int totalTilesMatched = 0;  // regenerations of the pieces (the first fill counts 1)
    int totalMatch5 = 0;
    int moveID = 0;
    int lastDraggedItem = 0;    // piece ids of the last accepted swap
    int lastSwitchedItem = 0;
    std::vector<int> destroyAnyway;  // cells

    // Achievement counters the game forwards (PHILATELIST, BRAINY).
    int philatelistCount = 0;
    int brainyCount = 0;

    // Columns whose pieces changed since the cascade last looked (bit =
    // column; all bits for boards wider than 32): only those can fall or
    // need a refill. A plain column closed up by the fall is left out: the
    // refill that follows fills it.
    uint32_t emptiedColumns = 0;
    void MarkEmptied(int cell) { emptiedColumns |= maxCols > 32 ? ~0u : (1u << ColOf(cell)); }
    // Boards of up to 64 squares: the cells (bit = cell) that the last
    // GenerateNewItems gave a new piece.
    uint64_t newCells = 0;

    // --- masks (boards of up to 64 squares, bit = cell) -------------------------
    // One plane per colour of the normal pieces (not ingredients); `valid` is
    // false on larger boards. Kept with every piece change.
    struct Planes {
        uint64_t bits[kPieceLooks] = {};
        bool valid = false;
    };
    const Planes& ColorPlanes() const { return planes; }
    // The cells holding a piece, and those holding an ingredient.
    uint64_t Occupied() const { return occupied; }
    uint64_t IngredientCells() const { return ingredientCells; }
    // The cells of the board.
    uint64_t AllCells() const { return allCells; }
    // What the squares are, taken from the squares when one changed.
    struct SquareMasks {
        uint64_t open = 0;         // CanGoInto
        uint64_t wire = 0;         // WIREBLOCK
        uint64_t closed = 0;       // IsClosed: a hole or filled
        uint64_t filled = 0;       // IsFilled
        uint64_t none = 0;         // a hole
        uint64_t thriving = 0;     // THRIVING
        uint64_t destroyable = 0;  // IsHaveDestroybleObstacle
        uint64_t bottom = 0;       // per column the lowest square that is not a hole
        uint64_t shadowed = 0;     // at or below a filled square of the column
        uint32_t closedColumns = 0;  // bit = column with a closed square (boards up to 32 wide)
    };
    const SquareMasks& Masks() const {
        if (squareMasksStale) TakeSquareMasks();
        return squareMasks;
    }

private:
    // Without branches: which piece counts is close to random on a fresh
    // board; one that does not count lands in plane 0 as a zero bit.
    void Mask(int cell) {
        if (!planes.valid) return;
        const Item& item = itemsArray[static_cast<size_t>(cell)];
        const unsigned color = static_cast<unsigned>(item.COLOR);
        const bool counts = (item.id != 0) & (item.currentType != ItemsTypes::INGREDIENT) &
                            (color < static_cast<unsigned>(kPieceLooks));
        planes.bits[counts ? color : 0u] |= uint64_t{counts} << cell;
        occupied |= uint64_t{item.id != 0} << cell;
        ingredientCells |= static_cast<uint64_t>((item.id != 0) & (item.currentType == ItemsTypes::INGREDIENT)) << cell;
    }
    // The piece's bit stands only in the plane its colour names.
    void Unmask(int cell) {
        if (!planes.valid) return;
        const Item& item = itemsArray[static_cast<size_t>(cell)];
        const unsigned color = static_cast<unsigned>(item.COLOR);
        const uint64_t keep = ~(uint64_t{1} << cell);
        planes.bits[color < static_cast<unsigned>(kPieceLooks) ? color : 0u] &= keep;
        occupied &= keep;
        ingredientCells &= keep;
    }
    void TakeSquareMasks() const;
    // MoveItem without the marks and the event.
    void MovePiece(int from, int to);
    // MovePiece on a board of up to 64 squares, from a piece into an empty square.
    void MoveIntoGap(int from, int to);

    std::vector<Square> squaresArray;
    std::vector<Item> itemsArray;
    Planes planes;
    uint64_t occupied = 0;
    uint64_t ingredientCells = 0;
    uint64_t allCells = 0;
    mutable SquareMasks squareMasks;
    mutable bool squareMasksStale = true;
    LevelData level;
    engine::Random random;
    GameState status = GameState::Map;
    uint64_t rowRunStarts = 0;
    uint64_t firstColumn = 0;
    std::array<uint64_t, 5> columnOk{};
    // Per cell, set by Load: the hot paths look these up instead of dividing
    // by the board width.
    std::vector<uint8_t> cellCol, cellRow;
    enum Side { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };
    std::vector<std::array<int, 4>> neighbours;  // -1 off the board
    // With `safe` an edge gives the square itself, as the clamped coordinates do.
    int Neighbor(int cell, Side side, bool safe) const {
        const int n = neighbours[static_cast<size_t>(cell)][side];
        return (n < 0 && safe) ? cell : n;
    }
    int nextItemId = 1;

    friend class Cascade;
};

// The 8 x 8 colour layout of the first-move tutorial board, rows from the top.
extern const std::array<std::array<int, 8>, 8> kWoodMatchableTilesPreset;

}  // namespace match_three
