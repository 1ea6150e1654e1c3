/*
 * Plays small hand-drawn boards through swaps and cascades, then compares the colours, squares,
 * counters and events left behind. A board is drawn as strings, top row first, with a second set
 * of strings for the square kinds; positions are given as column, then row. Some tests go through
 * Switching, which judges the swap and runs the cascade before it returns; others call a single
 * stage such as Fall or GrowThrivingBlock, so the later stages cannot hide its result. The setup
 * drains the event queue last, so events read afterwards come from the test's own steps.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/Matching.h"

namespace match_three {
namespace {

using test::Colours;
using test::Draw;

struct Started {
    // Declared before the reference below: members are initialised in declaration order, and the
    // reference is taken from this controller.
    BoardController controller{3};
    Board& board = controller.GetBoard();
    explicit Started(const std::vector<std::string>& colours, const std::vector<std::string>& kinds = {}) {
        Draw(board, colours, kinds);
        board.SetGameStatus(GameState::Playing);
        // The baseline for the move checks: 34 afterwards means one move was paid, 35 means the
        // swap was free or refused.
        board.Limit = 35;
        // The result is dropped on purpose. Events queued by drawing and by the status change
        // would otherwise mix with those the test counts.
        board.TakeEvents();
    }
};

TEST(Switching, RefusedAcceptedAndFreeSwaps) {
    struct Case {
        const char* name;
        std::vector<std::string> colours;
        int col, row;
        MoveDirection direction;
        bool hand;
        bool accepted;
        int limitAfter;
    };
    // Swapping (2,2) with the 2 above it turns row 1 from 0 0 2 1 3 into 0 0 0 1 3.
    const std::vector<std::string> makesRun = {"12341", "00213", "34023"};  // (2,2) up: 0 0 0
    const std::vector<std::string> noRun = {"12341", "34123", "12341"};
    const std::vector<std::string> ingredient = {"12341", "00I23", "34023"};  // the ingredient swaps with a 0 below
    const std::vector<std::string> ingredientNoRun = {"12341", "34I23", "34123"};
    const std::vector<std::string> twoIngredients = {"12341", "3II23", "34123"};
    // The run, the booster and the ingredients are varied separately, so each rule shows on its
    // own. With the booster a swap needs no run and costs nothing, yet two ingredients are still
    // refused. An ingredient with one normal piece follows the normal rule: going down at (2,1) it
    // brings up the 0 that completes 0 0 0.
    const Case cases[] = {
        {"no run is refused", noRun, 1, 1, MoveDirection::Right, false, false, 35},
        {"a run costs a move", makesRun, 2, 2, MoveDirection::Up, false, true, 34},
        {"the hand booster makes it free", noRun, 1, 1, MoveDirection::Right, true, true, 35},
        {"the hand booster on a run is free too", makesRun, 2, 2, MoveDirection::Up, true, true, 35},
        {"an ingredient swaps into a run", ingredient, 2, 1, MoveDirection::Down, false, true, 34},
        {"an ingredient without a run is refused", ingredientNoRun, 2, 1, MoveDirection::Down, false, false, 35},
        {"two ingredients never swap, not even by hand", twoIngredients, 1, 1, MoveDirection::Right, true, false, 35},
    };
    for (const Case& c : cases) {
        Started s(c.colours);
        s.controller.handBooster = c.hand;
        const std::vector<std::string> before = Colours(s.board);
        const SwapResult result = s.controller.Switching(c.col, c.row, c.direction);
        // A refused swap still counts as started: both squares could take part, and it was the
        // result that was turned down. Squares that cannot swap at all report started as false, as
        // the next test shows.
        EXPECT_TRUE(result.started) << c.name;
        EXPECT_EQ(result.accepted, c.accepted) << c.name;
        EXPECT_EQ(s.board.Limit, c.limitAfter) << c.name;
        // Checked for refused swaps as well, because a block left on after a refusal would stop
        // the player's next drag.
        EXPECT_FALSE(s.board.dragBlocked) << c.name;
        if (!c.accepted) {
            // A refused swap must put both pieces back and leave the booster armed for another
            // try.
            EXPECT_EQ(Colours(s.board), before) << c.name;
            EXPECT_EQ(s.controller.handBooster, c.hand) << c.name;
        } else {
            EXPECT_FALSE(s.controller.handBooster) << c.name;
            // An accepted swap returns with the board settled: runs formed by falling or new
            // pieces have been cleared too, not just the first one.
            EXPECT_FALSE(Matching(s.board).AnyRun()) << c.name;
        }
    }
}

TEST(Switching, CagedPiecesAndBoardEdgesDoNotSwap) {
    // These are the colours of the accepted swap above, so (2,2) going up would make a run. The w
    // square under that piece is the one difference, and it alone stops the swap. The other two
    // calls point off the top and right edges.
    Started s({"12341", "00213", "34023"}, {".....", ".....", "..w.."});
    EXPECT_FALSE(s.controller.Switching(2, 2, MoveDirection::Up).started);
    EXPECT_FALSE(s.controller.Switching(0, 0, MoveDirection::Up).started);
    EXPECT_FALSE(s.controller.Switching(4, 0, MoveDirection::Right).started);
    EXPECT_EQ(s.board.Limit, 35);
}

TEST(Cascade, FallsThroughHolesButNotThroughObstacles) {
    Started s({"1.3.", "2.41", "3.12", "4132", "1243"}, {"....", "..s.", "....", ".#..", "...."});
    Cascade& cascade = s.controller.GetCascade();
    // Empties the bottom of column 0, so 1 2 3 4 above it should each move down one row.
    s.board.DestroyItem(s.board.Index(0, 4), false);
    cascade.Fall();
    EXPECT_EQ(Colours(s.board)[4][0], '4');  // the column slid down one
    // Fall moves existing pieces and adds none, so the top square stays empty here.
    EXPECT_EQ(Colours(s.board)[0][0], '.');
    // Column 2: the piece above the solid obstacle stays up.
    EXPECT_EQ(Colours(s.board)[0][2], '3');
    // Column 1: a piece over the hole at row 3 falls past it.
    Board& b = s.board;
    // Moves the piece by hand from below the hole to above it. It has to be cleared from row 4
    // afterwards, or the landing square would already be taken and nothing could fall.
    b.PlaceItem(b.Index(1, 2), b.ItemAt(b.Index(1, 4)));
    b.ClearItem(b.Index(1, 4));
    cascade.Fall();
    EXPECT_TRUE(b.HasItem(b.Index(1, 4)));
    EXPECT_FALSE(b.HasItem(b.Index(1, 2)));
}

TEST(Cascade, SquaresUnderAnObstacleRefillOnlyBySlides) {
    Started s({"1234", "2.41", "3.12", "4312"}, {"....", ".s..", "....", "...."});
    // Column 1 now has two empty squares below the obstacle at row 1. Nothing can drop through the
    // obstacle, so a piece can reach them only diagonally from a neighbouring column.
    s.board.ClearItem(s.board.Index(1, 2));
    s.board.ClearItem(s.board.Index(1, 3));
    s.controller.GetCascade().FallingDown();
    const std::vector<std::string> after = Colours(s.board);
    EXPECT_NE(after[3][1], '.');  // filled from the side
    EXPECT_EQ(after[1][1], '.');  // the obstacle itself holds no piece
    bool slid = false;
    // Takes the queue once and looks for at least one slide, which ties the filled square to a
    // sideways move and not to a straight drop.
    for (const BoardEvent& e : s.controller.TakeEvents()) slid |= e.kind == BoardEventKind::PieceSlid;
    EXPECT_TRUE(slid);
}

TEST(Cascade, IngredientAtTheBottomIsCollectedAndCounted) {
    Started s({"1234", "2341", "3I12", "4312"});
    Board& b = s.board;
    b.target = Target::INGREDIENT;
    b.ingrTarget[0] = Ingredients::Ingredient1;
    b.ingrCountTarget[0] = 1;
    b.ingrInitialCountTarget[0] = 1;
    b.ingredientModeNoTarget = false;
    // With the first star at 0 points the score cannot hold back the win, so the ingredient count
    // decides it.
    b.star1 = 0;
    // The piece under the ingredient goes: it falls to the bottom row.
    b.DestroyItem(b.Index(1, 3), false);
    // One call does the whole chain: the ingredient drops from row 2 to row 3, is collected there,
    // takes the goal from 1 to 0, and the status moves on to the win animations.
    s.controller.GetCascade().FallingDown();
    EXPECT_EQ(b.philatelistCount, 1);
    EXPECT_EQ(b.ingrCountTarget[0], 0);
    EXPECT_EQ(b.totalIngredientOnBoard, 0);
    EXPECT_EQ(b.gameStatus(), GameState::PreWinAnimations);
}

TEST(Cascade, ObstaclesNextToADestroyedPieceAreHit) {
    // Row 1 already holds 0 0 0, so the cascade has a run to clear without a swap. Its middle
    // piece at (1,1) lies directly under the obstacle at (1,0).
    Started s({"1.34", "0002", "3412"}, {".s..", "....", "...."});
    const int score = s.board.Score;
    s.controller.GetCascade().FallingDown();
    EXPECT_EQ(s.board.SquareAt(s.board.Index(1, 0)).type, SquareTypes::EMPTY);
    // A lower bound of 130, because new pieces may happen to form further runs and add to the
    // score.
    EXPECT_GE(s.board.Score - score, 3 * 10 + 100);
}

// A block layer is taken off at the hit: a second hit strikes the next layer
// (or nothing), never the same one again.
TEST(Cascade, BlockLayersCountOncePerHit) {
    struct Case {
        const char* kinds;
        SquareTypes after1, after2;
        int blocksAfter1, blocksAfter2;
    };
    const Case cases[] = {
        {"b", SquareTypes::EMPTY, SquareTypes::EMPTY, 0, 0},
        {"B", SquareTypes::BLOCK, SquareTypes::EMPTY, 1, 0},
    };
    for (const Case& c : cases) {
        Board board;
        Draw(board, {"1"}, {c.kinds});
        // The counter must start at the number of layers drawn. For B it goes 2, 1, 0; for b it
        // goes 1, 0 and then stays at 0, since a hit on an empty square must not count below zero.
        board.targetBlocks = c.kinds[0] == 'B' ? 2 : 1;
        board.DestroyBlock(0);
        EXPECT_EQ(board.SquareAt(0).type, c.after1) << c.kinds;
        EXPECT_EQ(board.targetBlocks, c.blocksAfter1) << c.kinds;
        board.DestroyBlock(0);
        EXPECT_EQ(board.SquareAt(0).type, c.after2) << c.kinds;
        EXPECT_EQ(board.targetBlocks, c.blocksAfter2) << c.kinds;
    }
}

TEST(Cascade, TargetBlockUnderASolidObstacle) {
    Board board;
    LevelData level = test::LevelOfSize(2, 1);
    // The block lies under the solid obstacle, and the square reports the top layer as its type.
    // Both layers are in blockCount, so it starts at 2 and the neighbour's hit uncovers the block
    // with 1 left.
    level.levelSquaresFile[0] = {SquareTypes::BLOCK, SquareTypes::SOLIDBLOCK};
    board.Load(level);
    board.GenerateLevel();
    EXPECT_EQ(board.SquareAt(0).type, SquareTypes::SOLIDBLOCK);
    EXPECT_EQ(board.SquareAt(0).blockCount, 2);
    board.DestroyBlock(1);  // a piece destroyed next to it
    EXPECT_EQ(board.SquareAt(0).type, SquareTypes::BLOCK);
    EXPECT_EQ(board.SquareAt(0).blockCount, 1);
}

TEST(Cascade, BlockLayersCountTowardTheIngredientGoal) {
    Board board;
    Draw(board, {"1"}, {"b"});
    board.target = Target::INGREDIENT;
    board.ingredientModeNoTarget = false;
    // One layer removed should lower this from 2 to 1: with an ingredient goal, block layers are
    // counted here as well.
    board.ingrCountTarget[0] = 2;
    board.targetBlocks = 1;
    board.DestroyBlock(0);
    EXPECT_EQ(board.ingrCountTarget[0], 1);
}

TEST(Cascade, SpreadingObstacleGrowsUnlessHitThisMove) {
    // The flag means an obstacle of this kind was hit during the move. It suppresses one growth
    // and is cleared in both cases, so the next move starts afresh.
    for (const bool hit : {false, true}) {
        Started s({"1.34", "2341", "3412"}, {".t..", "....", "...."});
        s.board.thrivingBlockDestroyed = hit;
        s.controller.GetCascade().GrowThrivingBlock();
        int thriving = 0;
        for (const Square& square : s.board.Squares()) thriving += square.type == SquareTypes::THRIVING;
        EXPECT_EQ(thriving, hit ? 1 : 2) << hit;
        EXPECT_FALSE(s.board.thrivingBlockDestroyed);
        if (!hit) {
            // The first neighbour in the order bottom, top, left, right.
            EXPECT_EQ(s.board.SquareAt(s.board.Index(1, 1)).type, SquareTypes::THRIVING);
            // The square taken over loses its piece; the 3 drawn there is gone.
            EXPECT_FALSE(s.board.HasItem(s.board.Index(1, 1)));
        }
    }
}

TEST(Cascade, OneCascadeAtATime) {
    Started s({"12341", "00213", "34023"});
    // Created before the swap, so that the refusal logged in the middle of the cascade is
    // captured.
    engine::LogCapture log;
    Cascade& cascade = s.controller.GetCascade();
    int refused = 0;
    // A second start while one runs (from a step observer, say) is refused.
    cascade.SetStepObserver([&] { refused += cascade.FallingDown().ran ? 0 : 1; });
    EXPECT_TRUE(s.controller.Switching(2, 2, MoveDirection::Up).cascade.ran);
    EXPECT_GE(refused, 1);
    EXPECT_TRUE(log.Contains("[LevelManager] FallingDown refused"));
    EXPECT_FALSE(cascade.Running());
    // The observer would start a nested cascade again and add to the count, so it is removed
    // before the last run.
    cascade.SetStepObserver(nullptr);
    EXPECT_TRUE(cascade.FallingDown().ran);  // after the first ended, a new one runs
}

TEST(Cascade, NoWaitsModeLeavesOnlyTheChanges) {
    for (const bool waits : {true, false}) {
        Started s({"12341", "00213", "34023"});
        s.board.waits = waits;
        s.controller.Switching(2, 2, MoveDirection::Up);
        int waitEvents = 0, destroyed = 0;
        for (const BoardEvent& e : s.controller.TakeEvents()) {
            waitEvents += e.kind == BoardEventKind::Wait;
            destroyed += e.kind == BoardEventKind::PieceDestroyed;
        }
        // Switching waits off must drop the Wait events alone; the three pieces of the run are
        // still reported as destroyed.
        EXPECT_EQ(waitEvents > 0, waits);
        EXPECT_GE(destroyed, 3);
    }
}

TEST(Cascade, BottomRowWithHolesAndObstaclesIsReadSafely) {
    // Column 1 is holes from top to bottom. Column 3 has obstacles on its two lower squares, with
    // an ingredient resting above them that has not reached the bottom.
    Started s({"1.3I", "2I41", "3.12"}, {".#..", ".#.s", ".#.s"});
    const std::vector<int> bottom = s.board.GetBottomRow();
    // An assertion that ends the test, because the lines below index into the vector.
    ASSERT_EQ(bottom.size(), 4u);
    EXPECT_EQ(bottom[1], -1);                      // a column of holes
    EXPECT_EQ(bottom[3], s.board.Index(3, 2));     // an obstacle is the lowest square
    s.controller.GetCascade().CheckIngredient();   // nothing crashes, nothing is collected
    EXPECT_TRUE(s.board.destroyAnyway.empty());
}

}  // namespace
}  // namespace match_three
