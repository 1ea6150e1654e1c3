#pragma once
// The enumerations of a match-three level, with the values the level file
// and the saved counters use.
#include <cstdint>

namespace match_three {

// Kind of square; also the type of the two cell digits of the level file.
// DOUBLEBLOCK is only a cell digit: a two-layer square is a BLOCK with two
// layers.
enum class SquareTypes : uint8_t {
    NONE = 0,
    EMPTY = 1,
    BLOCK = 2,
    WIREBLOCK = 3,
    SOLIDBLOCK = 4,
    DOUBLEBLOCK = 5,
    UNDESTROYABLE = 6,
    THRIVING = 7,
};

// The level goal ("MODE").
enum class Target : int { SCORE = 0, COLLECT = 1, INGREDIENT = 2, BLOCKS = 3 };

// What the limit counts ("LIMIT").
enum class LIMIT : int { MOVES = 0, TIME = 1 };

// What an INGREDIENT goal collects; an ingredient piece's colour is its kind + 1000.
enum class Ingredients : int { None = 0, Ingredient1 = 1, Ingredient2 = 2 };

// What a COLLECT goal collects: piece colour + 1.
enum class CollectItems : int { None = 0, Item1 = 1, Item2 = 2, Item3 = 3, Item4 = 4, Item5 = 5, Item6 = 6 };

// Piece type: a normal coloured piece or a collectable ingredient.
enum class ItemsTypes : uint8_t { NONE = 0, INGREDIENT = 1 };

// Direction of a run search.
enum class FindSeparating : int { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };

// Which move-search pattern found the hint.
enum class CombineType : int { LShape = 0, VShape = 1 };

// The board controller's state.
enum class GameState : int {
    Map = 0,
    PrepareGame = 1,
    Playing = 2,
    Highscore = 3,
    GameOver = 4,
    Pause = 5,
    PreWinAnimations = 6,
    Win = 7,
    WaitForPopup = 8,
    WaitAfterClose = 9,
    BlockedGame = 10,
    Tutorial = 11,
    PreTutorial = 12,
    WaitForPotion = 13,
    PreFailed = 14,
    RegenLevel = 15,
};

// A move direction on the board; rows count downward, so Up is row - 1.
enum class MoveDirection : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

constexpr int kGoalSlots = 5;
constexpr int kIngredientColorBase = 1000;
constexpr int kNoColor = -1;

}  // namespace match_three
