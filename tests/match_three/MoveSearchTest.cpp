/*
 * Checks the hint search by giving it boards where the right answer is known. A filler pattern
 * without moves forms the background, and a few pieces of colour 0 are put on it to build exactly
 * one possible move. Both searches, the plain Reference and the faster CheckPossibleCombines, have
 * to give the same hint in nearly all tests. The random test at the end extends that comparison to
 * holes, cages, obstacles and ingredients.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/MoveSearch.h"

namespace match_three {
namespace {

// Colours 1..4 laid so that no swap makes a run: neighbours in a row or a
// column always differ, and the only equal pair around a square (above and
// below it) never has a third.
void FillWithoutMoves(Board& board, int cols, int rows) {
    std::vector<std::string> colours;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        // A row steps through the four colours and the next row is shifted by two: 1234, 3412,
        // 1234. Colour 0 is left out, so it belongs to the tests alone.
        for (int col = 0; col < cols; ++col) line += static_cast<char>('1' + (col + 2 * row) % 4);
        colours.push_back(line);
    }
    test::Draw(board, colours);
}

// Recolours the piece already on the square, so the board must be filled first.
void Put(Board& board, int col, int row, int color) { board.SetItemColor(board.Index(col, row), color); }

// Distance from the target square, the one the moving piece ends on. Positive dc is to the right
// and positive dr is down.
struct Offset {
    int dc, dr;
};

TEST(MoveSearch, BoardWithoutAMoveHasNoHint) {
    Board board;
    FillWithoutMoves(board, 8, 8);
    EXPECT_FALSE(MoveSearch::Reference(board).found);
    EXPECT_FALSE(MoveSearch::CheckPossibleCombines(board).found);
}

TEST(MoveSearch, EachLinePatternInItsPlace) {
    struct Case {
        // In pattern 1 the piece below the target moves up to join two pieces on its left.
        // Patterns 9 to 12 are straight lines with a gap, where the moving piece jumps in from the
        // far side.
        int pattern;
        Offset moving, a, b;
        MoveDirection direction;
    };
    const Case cases[] = {
        {1, {0, 1}, {-1, 0}, {-2, 0}, MoveDirection::Up},    {2, {0, -1}, {-1, 0}, {-2, 0}, MoveDirection::Down},
        {3, {0, 1}, {1, 0}, {2, 0}, MoveDirection::Up},      {4, {0, -1}, {1, 0}, {2, 0}, MoveDirection::Down},
        {5, {1, 0}, {0, -1}, {0, -2}, MoveDirection::Left},  {6, {1, 0}, {0, 1}, {0, 2}, MoveDirection::Left},
        {7, {-1, 0}, {0, -1}, {0, -2}, MoveDirection::Right}, {8, {-1, 0}, {0, 1}, {0, 2}, MoveDirection::Right},
        {9, {-1, 0}, {1, 0}, {2, 0}, MoveDirection::Right},  {10, {1, 0}, {-1, 0}, {-2, 0}, MoveDirection::Left},
        {11, {0, -1}, {0, 1}, {0, 2}, MoveDirection::Down},  {12, {0, 1}, {0, -1}, {0, -2}, MoveDirection::Up},
    };
    for (const Case& c : cases) {
        Board board;
        FillWithoutMoves(board, 7, 7);
        // The centre of a 7 x 7 board: offsets of up to two stay within 1 to 5, so no pattern
        // touches an edge.
        const int x = 3, y = 3;
        Put(board, x + c.moving.dc, y + c.moving.dr, 0);
        Put(board, x + c.a.dc, y + c.a.dr, 0);
        Put(board, x + c.b.dc, y + c.b.dr, 0);
        for (const Hint& hint : {MoveSearch::Reference(board), MoveSearch::CheckPossibleCombines(board)}) {
            ASSERT_TRUE(hint.found) << c.pattern;
            EXPECT_EQ(hint.pattern, c.pattern);
            EXPECT_EQ(hint.color, 0) << c.pattern;
            EXPECT_EQ(hint.target, board.Index(x, y)) << c.pattern;
            EXPECT_EQ(hint.moving, board.Index(x + c.moving.dc, y + c.moving.dr)) << c.pattern;
            // The moving piece comes first in the items, so a caller can tell it from the two that
            // wait.
            EXPECT_EQ(hint.items[0], hint.moving) << c.pattern;
            EXPECT_EQ(hint.direction, c.direction) << c.pattern;
            // The straight patterns 9 to 12 report LShape as well; only pattern 13 differs.
            EXPECT_EQ(hint.combineType, CombineType::LShape) << c.pattern;
        }
    }
}

TEST(MoveSearch, PatternTwelveAtTheBottomRow) {
    Board board;
    FillWithoutMoves(board, 5, 5);
    // The target is (2, 3), one row above. A bound that is one row too strict would lose this
    // move, as row 4 is the last of five.
    Put(board, 2, 4, 0);  // moving piece in the bottom row
    Put(board, 2, 2, 0);
    Put(board, 2, 1, 0);
    const Hint hint = MoveSearch::CheckPossibleCombines(board);
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(hint.pattern, 12);
    EXPECT_EQ(hint.moving, board.Index(2, 4));
    EXPECT_EQ(hint.direction, MoveDirection::Up);
}

TEST(MoveSearch, MiddlePatternNeedsExactlyThreeNeighbours) {
    struct Case {
        const char* name;
        // Two of the three neighbours face each other across the target, and the third moves in
        // between them. With below, above and left, the left piece moves right and completes the
        // column.
        std::vector<Offset> around;
        bool found;
        Offset moving;
        MoveDirection direction;
    };
    const Case cases[] = {
        {"below, above and left", {{0, 1}, {0, -1}, {-1, 0}}, true, {-1, 0}, MoveDirection::Right},
        {"below, above and right", {{0, 1}, {0, -1}, {1, 0}}, true, {1, 0}, MoveDirection::Left},
        {"below, left and right", {{0, 1}, {-1, 0}, {1, 0}}, true, {0, 1}, MoveDirection::Up},
        {"above, left and right", {{0, -1}, {-1, 0}, {1, 0}}, true, {0, -1}, MoveDirection::Down},
        // Four around the square is a plain miss of the search: no hint.
        {"all four", {{0, 1}, {0, -1}, {-1, 0}, {1, 0}}, false, {0, 0}, MoveDirection::None},
    };
    for (const Case& c : cases) {
        Board board;
        FillWithoutMoves(board, 7, 7);
        for (const Offset& o : c.around) Put(board, 3 + o.dc, 3 + o.dr, 0);
        for (const Hint& hint : {MoveSearch::Reference(board), MoveSearch::CheckPossibleCombines(board)}) {
            EXPECT_EQ(hint.found, c.found) << c.name;
            // Without a hint there is nothing more to compare, so the moving square and direction
            // of the last row are never read.
            if (!c.found) continue;
            EXPECT_EQ(hint.pattern, 13) << c.name;
            EXPECT_EQ(hint.combineType, CombineType::VShape) << c.name;
            EXPECT_EQ(hint.moving, board.Index(3 + c.moving.dc, 3 + c.moving.dr)) << c.name;
            EXPECT_EQ(hint.direction, c.direction) << c.name;
        }
    }
}

TEST(MoveSearch, CagedPieceIsNeverTheMovingOne) {
    Board board;
    FillWithoutMoves(board, 7, 7);
    Put(board, 3, 4, 0);
    Put(board, 2, 3, 0);
    Put(board, 1, 3, 0);
    // This is pattern 1 around (3, 3), which would be found without the cage. The wire on the
    // moving piece's square is the only obstacle to it.
    board.EditSquare(board.Index(3, 4)).type = SquareTypes::WIREBLOCK;
    EXPECT_FALSE(MoveSearch::Reference(board).found);
    EXPECT_FALSE(MoveSearch::CheckPossibleCombines(board).found);
}

// The bitboard search answers exactly as the square-by-square one.
TEST(MoveSearch, BitboardAgreesWithTheSquareBySquareSearch) {
    // The fixed seed makes a failing round number repeatable.
    engine::Random random(11);
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        const int cols = random.Range(3, 12), rows = random.Range(3, 12);
        Board board;
        // Starts with empty squares only, so that the loop below decides what each one holds.
        test::Draw(board, std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '.')));
        board.mode = Match3Mode::Clear;
        for (int cell = 0; cell < board.Cells(); ++cell) {
            // Four of the rolls turn the square into a special type; the others leave it plain.
            const int roll = random.Range(0, 20);
            Square& square = board.EditSquare(cell);
            if (roll == 0) square.type = SquareTypes::NONE;
            else if (roll == 1) square.type = SquareTypes::WIREBLOCK;
            else if (roll == 2) square.type = SquareTypes::SOLIDBLOCK;
            else if (roll == 3) square.type = SquareTypes::BLOCK;
            // Holes and filled squares cannot hold a piece, so this test must come before GenItem.
            // A wire or a plain block still gets one.
            if (square.IsNone() || square.IsFilled()) continue;
            if (random.Range(0, 15) == 0) continue;  // an empty square
            board.GenItem(cell, false, random.Range(0, 4));
            if (random.Range(0, 30) == 0) {
                // Edits a copy and places it back. Type and colour change together, so the
                // ingredient does not keep the play colour it was generated with.
                Item ingredient = board.ItemAt(cell);
                ingredient.currentType = ItemsTypes::INGREDIENT;
                ingredient.COLOR = kIngredientColorBase + 1;
                board.PlaceItem(cell, ingredient);
            }
        }
        const Hint a = MoveSearch::Reference(board);
        const Hint b = MoveSearch::CheckPossibleCombines(board);
        // A difference here stops the test, since the fields below would only repeat it. Rounds
        // without a hint are compared too, so both searches must leave the same values in an empty
        // hint.
        ASSERT_EQ(a.found, b.found) << round;
        found += a.found;
        EXPECT_EQ(a.pattern, b.pattern) << round;
        EXPECT_EQ(a.color, b.color) << round;
        EXPECT_EQ(a.target, b.target) << round;
        EXPECT_EQ(a.moving, b.moving) << round;
        EXPECT_EQ(a.direction, b.direction) << round;
        EXPECT_EQ(a.items, b.items) << round;
    }
    // Guards the test itself: if nearly all boards had no move, or none lacked one, agreement
    // would prove little.
    EXPECT_GT(found, 1000);
    EXPECT_LT(found, 3000);
}

}  // namespace
}  // namespace match_three
