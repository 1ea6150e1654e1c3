/*
 * Groups equal pieces on small hand-drawn boards and checks what the groups pay. Each test draws
 * its board from rows of text, then either calls GetCombine directly or runs FallingDown and adds
 * up the events it leaves. One table of shapes feeds the first two tests, so a row fixes both the
 * grouping and the payout of a shape. The game status matters: a five-piece combine adds a move
 * under Playing but not under RegenLevel.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/CombineManager.h"

namespace match_three {
namespace {

using test::Draw;

struct Shape {
    const char* name;
    std::vector<std::string> colours;
    int combines;
    // In the L, column 1 and row 2 are runs of three that share their corner: 3 + 3 = 6 entries,
    // but only 5 pieces to destroy.
    int entries;      // shared pieces counted twice
    int pieces;       // destroyed, each once: points = 10 each
    // Paid per combine, not per step: the 2x3 clears six pieces and pays nothing, because neither
    // of its two combines reaches five.
    int coins;
    int extraMoves;
};

// Fillers (colours 1..4) never line up, so only the colour-0 shape matches.
const Shape kShapes[] = {
    {"three in a row", {"12341", "00023", "34123", "12341"}, 1, 3, 3, 0, 0},
    {"four in a row", {"123412", "000023", "341234", "123412"}, 1, 4, 4, 0, 0},
    {"five in a row", {"1234123", "0000023", "3412341", "1234123"}, 1, 5, 5, 1, 1},
    {"three in a column", {"1023", "3041", "1023", "3412"}, 1, 3, 3, 0, 0},
    {"L", {"10234", "30412", "10004", "34123"}, 1, 6, 5, 1, 1},
    {"T", {"100034", "340123", "120341", "341234"}, 1, 6, 5, 1, 1},
    {"plus", {"12034", "30003", "12034", "34123"}, 1, 6, 5, 1, 1},
    // Two rows of three: two row runs side by side, the columns only two high.
    {"2x3", {"12341", "30002", "10003", "23412"}, 2, 6, 6, 0, 0},
};

TEST(CombineManager, ShapesGiveTheirEntriesCoinsAndMoves) {
    for (const Shape& shape : kShapes) {
        Board board;
        Draw(board, shape.colours);
        board.SetGameStatus(GameState::Playing);
        board.Limit = 10;
        CombineManager manager;
        const std::vector<const Combine*>& combines = manager.GetCombine(board);
        int entries = 0;
        for (const Combine* c : combines) entries += static_cast<int>(c->items.size());
        EXPECT_EQ(static_cast<int>(combines.size()), shape.combines) << shape.name;
        EXPECT_EQ(entries, shape.entries) << shape.name;
        // GetCombine itself raises the limit and totalMatch5; no cascade has run here.
        EXPECT_EQ(board.Limit, 10 + shape.extraMoves) << shape.name;
        EXPECT_EQ(board.totalMatch5, shape.extraMoves) << shape.name;
    }
}

// Points and coins of the first combine step, read from its events.
TEST(CombineManager, FirstCascadeStepScoresEveryPieceOnceAndPaysCombineCoins) {
    for (const Shape& shape : kShapes) {
        BoardController controller(7);
        Board& board = controller.GetBoard();
        Draw(board, shape.colours);
        board.SetGameStatus(GameState::Playing);
        board.Limit = 10;
        // Runs the whole cascade in one call. The refill can match again by chance, so the loop
        // below must cut out the first step.
        controller.GetCascade().FallingDown();
        int points = 0, coins = 0, destroyed = 0;
        bool inStep = false;
        for (const BoardEvent& e : controller.TakeEvents()) {
            if (e.kind == BoardEventKind::ComboSound) {
                // A step opens with ComboSound and ends at the next Wait or ComboSound, whichever
                // comes first. Events before the first sound are skipped.
                if (inStep) break;  // the next combo step
                inStep = true;
            }
            if (!inStep) continue;
            if (e.kind == BoardEventKind::Wait) break;
            if (e.kind == BoardEventKind::ScorePopup) points += e.value;
            if (e.kind == BoardEventKind::CoinGained) coins += e.value;
            if (e.kind == BoardEventKind::PieceDestroyed) ++destroyed;
        }
        EXPECT_EQ(destroyed, shape.pieces) << shape.name;
        // The L scores 5 * 10 = 50, not 60, though its corner is listed twice.
        EXPECT_EQ(points, shape.pieces * 10) << shape.name;
        EXPECT_EQ(coins, shape.coins) << shape.name;
    }
}

TEST(CombineManager, MoneyPiecesGiveNoCombineCoinButTheirOwn) {
    Board board;
    // Colour 3 is drawn as a coin: five of them give one coin each, no combine coin.
    Draw(board, {"1214121", "3333312", "1214121"});
    board.SetGameStatus(GameState::Playing);
    Regeneration regeneration(board);
    Cascade cascade(board, regeneration);
    int combineCoins = 0;
    int pieceCoins = 0;
    cascade.FallingDown();
    bool inStep = false;
    for (const BoardEvent& e : board.TakeEvents()) {
        if (e.kind == BoardEventKind::ComboSound) inStep = true;
        if (inStep && e.kind == BoardEventKind::Wait) break;
        // Item 0 marks the coin of a combine; another item number means the coin came from a
        // piece. Events are counted here, not their values.
        if (e.kind == BoardEventKind::CoinGained) (e.item == 0 ? combineCoins : pieceCoins) += 1;
    }
    EXPECT_EQ(combineCoins, 0);
    EXPECT_EQ(pieceCoins, 5);
}

TEST(CombineManager, IngredientsNeverJoinARun) {
    Board board;
    // Without the ingredient rule the middle row would be a run of five. With it, two pairs remain
    // and neither is long enough.
    Draw(board, {"12341", "00I00", "34123"});
    CombineManager manager;
    EXPECT_TRUE(manager.GetCombine(board).empty());
}

TEST(CombineManager, FivePieceRuleOutsidePlayCountsButGivesNoMove) {
    Board board;
    Draw(board, {"1234123", "0000023", "3412341"});
    // The same five in a row earned a move under Playing; here only totalMatch5 goes up and the
    // limit stays at 10.
    board.SetGameStatus(GameState::RegenLevel);
    board.Limit = 10;
    CombineManager manager;
    manager.GetCombine(board);
    EXPECT_EQ(board.totalMatch5, 1);
    EXPECT_EQ(board.Limit, 10);
}

}  // namespace
}  // namespace match_three
