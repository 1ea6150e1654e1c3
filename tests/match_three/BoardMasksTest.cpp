// The board's masks (colour planes, occupied and ingredient cells, square
// masks) are what the cascade, the combines and the move search read instead
// of the pieces; a write that forgets them plays a different game.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "FixtureText.h"
#include "engine/core/Log.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/LevelFileReader.h"
#include "match_three/board/Matching.h"

namespace match_three {
namespace {

// The masks taken afresh from the pieces and squares.
void ExpectMasksMatchThePieces(const Board& board, const std::string& where) {
    // A mask has one bit per cell in a 64-bit word, so a board of more than 64 cells must declare
    // its planes invalid, and there is nothing further to compare.
    ASSERT_EQ(board.ColorPlanes().valid, board.Cells() <= 64) << where;
    if (board.Cells() > 64) return;
    Matching::Planes planes;
    uint64_t occupied = 0, ingredients = 0;
    Board::SquareMasks squares;
    for (int cell = 0; cell < board.Cells(); ++cell) {
        const Item& item = board.ItemAt(cell);
        const Square& square = board.SquareAt(cell);
        // The 1 must be 64 bits wide; a plain int could not be shifted to cells 32 to 63.
        const uint64_t bit = uint64_t{1} << cell;
        Matching::AddPiece(item, cell, planes);
        if (item.Exists()) occupied |= bit;
        // Exists() is asked as well, so whatever an empty cell's item still holds can't count as
        // an ingredient.
        if (item.Exists() && item.IsIngredient()) ingredients |= bit;
        // The questions are independent and not a chain of else branches, because one square may
        // belong to several masks at once.
        if (square.CanGoInto()) squares.open |= bit;
        if (square.type == SquareTypes::WIREBLOCK) squares.wire |= bit;
        if (square.IsClosed()) squares.closed |= bit;
        if (square.IsFilled()) squares.filled |= bit;
        if (square.IsNone()) squares.none |= bit;
        if (square.type == SquareTypes::THRIVING) squares.thriving |= bit;
        if (square.IsHaveDestroybleObstacle()) squares.destroyable |= bit;
        if (board.IsHaveSolidAbove(cell)) squares.shadowed |= bit;
    }
    for (const int bottom : board.GetBottomRow()) {
        // An entry below zero stands for no cell, and shifting by a negative amount would be
        // undefined.
        if (bottom >= 0) squares.bottom |= uint64_t{1} << bottom;
    }
    for (int color = 0; color < Board::kPieceLooks; ++color)
        EXPECT_EQ(board.ColorPlanes().bits[color], planes.bits[color]) << where << " colour " << color;
    EXPECT_EQ(board.Occupied(), occupied) << where;
    EXPECT_EQ(board.IngredientCells(), ingredients) << where;
    const Board::SquareMasks& kept = board.Masks();
    EXPECT_EQ(kept.open, squares.open) << where;
    EXPECT_EQ(kept.wire, squares.wire) << where;
    EXPECT_EQ(kept.closed, squares.closed) << where;
    EXPECT_EQ(kept.filled, squares.filled) << where;
    EXPECT_EQ(kept.none, squares.none) << where;
    EXPECT_EQ(kept.thriving, squares.thriving) << where;
    EXPECT_EQ(kept.destroyable, squares.destroyable) << where;
    EXPECT_EQ(kept.bottom, squares.bottom) << where;
    EXPECT_EQ(kept.shadowed, squares.shadowed) << where;
}

// Hinted games on levels with every kind of square (blocks, cages, solid,
// spreading and indestructible obstacles, holes, ingredients), also through
// reshuffles and level ends.
TEST(BoardMasks, FollowEveryMoveOfHintedGames) {
    engine::Log::SetEcho(false);
    struct Case {
        const char* file;  // a fixture, or "" for Levels/1
        int goals;
    };
    // Each case is played with three seeds for up to 150 moves, and the masks are checked at the
    // start and after every move.
    const Case cases[] = {{"", 1}, {"blocks_level.txt", 1}, {"collect_time_level.txt", 2}, {"score_level.txt", 1}};
    for (const Case& c : cases) {
        LevelData level;
        const bool read = c.file[0] == '\0'
                              ? LevelFileReader::LoadDataFromLocal(1, level, c.goals).ok
                              : LevelFileReader::ProcessGameDataFromString(test::FixtureText(c.file), level, c.goals).ok;
        ASSERT_TRUE(read) << c.file;
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            BoardController controller(seed);
            Board& board = controller.GetBoard();
            // Only seed 1 passes true, so both values of the last argument get played.
            controller.StartLevel(level, static_cast<int>(seed), seed == 1);
            const std::string game = std::string(c.file) + " seed " + std::to_string(seed);
            ExpectMasksMatchThePieces(board, game + " start");
            // Stops at the first failure, so the message names the move that broke the masks
            // instead of being buried under later ones.
            for (int move = 0; move < 150 && !testing::Test::HasFailure(); ++move) {
                // An ended level is started again on the same board object, where masks left over
                // from the last game would show up.
                if (board.gameStatus() != GameState::Playing) controller.StartLevel(level, 0);
                const Hint hint = controller.CheckPossibleCombines();
                // Without a possible move there is nothing to switch, and this game ends early.
                if (!hint.found) break;
                const Square& from = board.SquareAt(hint.moving);
                controller.Switching(from.col, from.row, hint.direction);
                ExpectMasksMatchThePieces(board, game + " move " + std::to_string(move));
            }
            controller.TakeEvents();
        }
    }
}

TEST(BoardMasks, FollowDirectChangesOfPiecesAndSquares) {
    Board board;
    // The ingredient at column 1, row 1 lies in the wire cage, and the solid obstacle is at column
    // 2, row 2.
    test::Draw(board, {"0123", "1I20", "2301"}, {"....", ".w..", "..s."});
    ExpectMasksMatchThePieces(board, "drawn");
    board.SetItemColor(board.Index(0, 0), 3);
    // Takes the ingredient from row 1 to row 0, so the ingredient mask has to follow as well as
    // the colour planes.
    board.SwapItems(board.Index(1, 0), board.Index(1, 1));
    // Empties the cell first, so that the move on the next line goes into a free place.
    board.ClearItem(board.Index(3, 2));
    board.MoveItem(board.Index(3, 1), board.Index(3, 2), BoardEventKind::PieceMoved);
    ExpectMasksMatchThePieces(board, "pieces changed");
    // EditSquare hands out a reference and the type is written after it has returned, so the board
    // can't update its masks inside that call and has to catch up by the time they are read.
    board.EditSquare(board.Index(1, 1)).type = SquareTypes::EMPTY;
    board.EditSquare(board.Index(0, 2)).type = SquareTypes::NONE;
    ExpectMasksMatchThePieces(board, "squares changed");
    board.DestroyBlock(board.Index(2, 1));  // knocks the solid obstacle below off
    ExpectMasksMatchThePieces(board, "obstacle knocked off");
}

// The swap's run count reads the colour's plane; counting only new pieces
// walks the pieces instead. With every piece new both must agree.
TEST(BoardMasks, RunCountFromThePlaneAgreesWithTheWalk) {
    // A fixed seed draws the same boards on each run, so a failure named by round and cell can be
    // repeated.
    engine::Random random(5);
    for (int round = 0; round < 300; ++round) {
        const int cols = random.Range(3, 9), rows = random.Range(3, 9);
        Board board;
        test::Draw(board, std::vector<std::string>(static_cast<size_t>(rows), std::string(static_cast<size_t>(cols), '.')));
        for (int cell = 0; cell < board.Cells(); ++cell) {
            // Some cells stay empty, so runs are broken by gaps too. Passing true, where Draw
            // passes false, makes the pieces new ones, which the second count needs.
            if (random.Range(0, 12) != 0) board.GenItem(cell, true, random.Range(0, 3));
        }
        const Matching matching(board);
        for (int cell = 0; cell < board.Cells(); ++cell) {
            // onlyFalling picks the way of counting: false reads the plane, true walks the pieces.
            // Matching was made before the flag changes, so it must read the board as it stands at
            // each call.
            board.onlyFalling = false;
            const int fromPlane = matching.CountMatchesAround(cell);
            board.onlyFalling = true;
            // Stops at the first cell where the two counts differ.
            ASSERT_EQ(fromPlane, matching.CountMatchesAround(cell)) << "round " << round << " cell " << cell;
        }
    }
}

}  // namespace
}  // namespace match_three
