/*
 * Checks how a board is filled, recoloured and rebuilt when no move is left. Most tests start a
 * level through BoardController with a fixed seed and look at the finished board; others call
 * Regeneration directly on a drawn one. A fill must end without a run and still be full. The
 * counter totalTilesMatched runs through several tests: it goes up once per fill or clearing, not
 * once per piece.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/Matching.h"

namespace match_three {
namespace {

// An ingredient level with one kind of goal and no blocks set here, so that size and colour limit
// are the only things a test varies.
LevelData PlainLevel(int cols, int rows, int colours) {
    LevelData level = test::LevelOfSize(cols, rows);
    level.target = Target::INGREDIENT;
    level.ingrTarget[0] = Ingredients::Ingredient1;
    level.colorLimit = colours;
    return level;
}

TEST(Regeneration, ColourLimitIsClampedAtLoad) {
    struct Case {
        // The usable range is 3 to 6: 0 and 1 are raised to 3, and 9 is lowered to 6. A limit
        // already in range must not be logged.
        int file, used;
        bool logged;
    };
    for (const Case& c : {Case{0, 3, true}, Case{1, 3, true}, Case{3, 3, false}, Case{6, 6, false}, Case{9, 6, true}}) {
        // A new capture for each case, or the message of an earlier one would still be found.
        engine::LogCapture log;
        BoardController controller(5);
        controller.StartLevel(PlainLevel(8, 8, c.file), 0);
        EXPECT_EQ(controller.GetBoard().colorLimit, c.used) << c.file;
        EXPECT_EQ(log.Contains("[LevelManager] COLOR LIMIT"), c.logged) << c.file;
        EXPECT_FALSE(Matching(controller.GetBoard()).AnyRun()) << c.file;
        EXPECT_EQ(controller.GetBoard().gameStatus(), GameState::Playing);
    }
}

TEST(Regeneration, FirstFillHasNoRunAndCountsOnce) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BoardController controller(seed);
        controller.StartLevel(PlainLevel(8, 8, 6), 0);
        const Board& board = controller.GetBoard();
        EXPECT_FALSE(Matching(board).AnyRun()) << seed;
        // The fill counts as one match, however often pieces were recoloured to remove runs.
        EXPECT_EQ(board.totalTilesMatched, 1);
        for (int cell = 0; cell < board.Cells(); ++cell) EXPECT_TRUE(board.HasItem(cell));
    }
}

TEST(Regeneration, RecolourCapFallsBackToARunFreeColouring) {
    engine::LogCapture log;
    Board board(4);
    // All four rows consist of two runs of three, so the board cannot pass without being
    // recoloured.
    test::Draw(board, {"000111", "222000", "111222", "000111"});
    board.colorLimit = 3;
    Regeneration regeneration(board);
    // With no passes allowed, the fallback has to do all the work, here with just three colours.
    regeneration.maxRecolourPasses = 0;
    regeneration.RegenMatches(false);
    EXPECT_FALSE(Matching(board).AnyRun());
    EXPECT_TRUE(log.Contains("run-free"));
}

TEST(Regeneration, TutorialLayoutOnceAndOnlyInsideEightByEight) {
    BoardController controller(2);
    Board& board = controller.GetBoard();
    board.mode = Match3Mode::Clear;  // every look its own colour
    LevelData level = PlainLevel(9, 9, 6);
    // The flag is set after the load and before the items are generated, which is when the preset
    // colours are applied.
    board.Load(level);
    board.willSetWoodPresetColors = true;
    board.GenerateLevel();
    board.GenerateNewItems(false);
    // Counts matches with the preset instead of failing per square, so one number, 8 * 8 = 64,
    // tells how much of it arrived.
    int same = 0;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col)
            same += board.ColorAt(board.Index(col, row)) ==
                    kWoodMatchableTilesPreset[static_cast<size_t>(row)][static_cast<size_t>(col)];
    EXPECT_EQ(same, 64);
    EXPECT_TRUE(board.hasSetPresetColors);
    // The ninth row and column have no preset colour: 81 - 64 = 17 squares that must be filled the
    // ordinary way.
    for (int cell = 0; cell < board.Cells(); ++cell) EXPECT_TRUE(board.HasItem(cell));
}

TEST(Regeneration, DestroyItemsKeepsIngredientsAndCounts) {
    Board board;
    test::Draw(board, {"12I", "341"});
    board.SetGameStatus(GameState::RegenLevel);
    Regeneration regeneration(board);
    regeneration.DestroyItems(true);
    // Five pieces disappear but the total rises by one, for the call as a whole.
    EXPECT_EQ(board.totalTilesMatched, 1);
    EXPECT_EQ(test::Colours(board), (std::vector<std::string>{"..I", "..."}));
}

// A layout that leaves no swap (2 x 2) regenerates three times, then is
// reported and left alone instead of cycling for ever.
TEST(Regeneration, NoMoveAfterThreeRegenerationsIsAContentError) {
    engine::LogCapture log;
    BoardController controller(8);
    // A run of three cannot fit on two columns and two rows, so no colouring can ever offer a
    // move.
    controller.StartLevel(PlainLevel(2, 2, 6), 0);
    // The search itself triggers the regenerations and gives up within this one call.
    const Hint hint = controller.CheckPossibleCombines();
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(controller.GetRegeneration().RegenerationsWithoutMove(), Regeneration::kMaxRegenerationsWithoutMove);
    // Reported once, after the last attempt, not after each one.
    EXPECT_EQ(log.Count("no possible move after 3 regenerations"), 1);
    EXPECT_EQ(controller.GetBoard().totalTilesMatched, 1 + 3);  // BRAINY and the results count these
    // Giving up must hand the board back in Playing, not leave it in the middle of a regeneration.
    EXPECT_EQ(controller.GetBoard().gameStatus(), GameState::Playing);
    int banners = 0;
    for (const BoardEvent& e : controller.TakeEvents()) banners += e.kind == BoardEventKind::NoMoreMatches;
    // One banner for each regeneration, and none for giving up.
    EXPECT_EQ(banners, 3);
}

TEST(Regeneration, AMoveFoundRestartsTheCount) {
    BoardController controller(9);
    controller.StartLevel(PlainLevel(8, 8, 6), 0);
    EXPECT_TRUE(controller.CheckPossibleCombines().found);
    // A found move leaves the count at 0, so a later dead end has all three attempts again.
    EXPECT_EQ(controller.GetRegeneration().RegenerationsWithoutMove(), 0);
}

}  // namespace
}  // namespace match_three
