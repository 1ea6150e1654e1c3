/*
 * Checks the rules around a level: how it gets harder, how goals are merged, when it is won and
 * what it pays. The table tests set the few board fields a rule reads and call that rule directly.
 * Two tests load the real level 1 and go through BoardController, and the last of them plays it to
 * the win with the search's own hints. Goal counts run down during play, so the starting count is
 * kept beside them for the reward.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/LevelFileReader.h"
#include "match_three/board/Matching.h"

namespace match_three {
namespace {

TEST(LevelRules, PacingByMatchThreeLevelsPlayed) {
    struct Case {
        // The rows fit 35 plus 5 per full three levels for the limit, and 90 plus 5 per full two
        // levels for the tiles. At p = 8 that is 35 + 2 * 5 = 45 and 90 + 4 * 5 = 110. The goal
        // count grows to 3 at p = 8 and stays there.
        int p, limit, goal, tiles;
    };
    // The formula holds: the drop need reaches its cap of 200 at p = 44, not 22.
    const Case cases[] = {{0, 35, 1, 90}, {3, 40, 1, 95}, {4, 40, 2, 100}, {8, 45, 3, 110}, {22, 70, 3, 145},
                          {44, 105, 3, 200}};
    for (const Case& c : cases) {
        const LevelPacing pacing = LevelRules::Pacing(c.p);
        EXPECT_EQ(pacing.Limit, c.limit) << c.p;
        EXPECT_EQ(pacing.goalCount, c.goal) << c.p;
        EXPECT_EQ(pacing.tilesNeededForDropIngredient, c.tiles) << c.p;
    }
}

TEST(LevelRules, PrepareGameRewritesTheFilesLimitAndGoal) {
    LevelData level;
    ASSERT_TRUE(LevelFileReader::LoadDataFromLocal(1, level, 1).ok);
    BoardController controller;
    // The second argument is the number of levels played. The file says 35 moves and one
    // ingredient; p = 4 turns that into 40 and 2, as in the pacing table.
    controller.StartLevel(level, 4);
    const Board& board = controller.GetBoard();
    EXPECT_EQ(board.Limit, 40);
    EXPECT_EQ(board.ingrCountTarget[0], 2);
    // Must equal the goal at the start, because Reward takes the difference between the two as the
    // stamps earned.
    EXPECT_EQ(board.ingrInitialCountTarget[0], 2);
    EXPECT_EQ(board.tilesNeededForDropIngredient, 100);
    EXPECT_FALSE(board.ingredientModeNoTarget);
    EXPECT_EQ(board.ingrTarget[0], Ingredients::Ingredient1);
    EXPECT_EQ(board.gameStatus(), GameState::Playing);
}

TEST(LevelRules, GoalsByKindOfLevelAndTheMergeOfEqualIngredientGoals) {
    EXPECT_EQ(LevelRules::GoalsFor(Match3Mode::Drop), 1);
    EXPECT_EQ(LevelRules::GoalsFor(Match3Mode::Flower), 3);
    EXPECT_EQ(LevelRules::GoalsFor(Match3Mode::Material), 5);

    // A merge needs an ingredient level, equal kinds and both counts above zero. The other rows
    // each break one of these conditions.
    struct Case {
        Target target;
        int count0, count1;
        Ingredients kind1;
        bool merges;
    };
    const Case cases[] = {
        {Target::INGREDIENT, 3, 2, Ingredients::Ingredient1, true},
        {Target::INGREDIENT, 3, 2, Ingredients::Ingredient2, false},  // different kinds stay two goals
        {Target::INGREDIENT, 3, 0, Ingredients::Ingredient1, false},  // only one goal wants pieces
        {Target::COLLECT, 3, 2, Ingredients::Ingredient1, false},
    };
    for (const Case& c : cases) {
        Board board;
        board.target = c.target;
        board.ingrCountTarget[0] = c.count0;
        board.ingrCountTarget[1] = c.count1;
        board.ingrTarget[0] = Ingredients::Ingredient1;
        board.ingrTarget[1] = c.kind1;
        EXPECT_EQ(LevelRules::MergeEqualIngredientGoals(board), c.merges);
        // The first goal takes the sum, 3 + 2 = 5, and the second is emptied in both count and
        // kind. Without a merge both goals must come back unchanged.
        EXPECT_EQ(board.ingrCountTarget[0], c.merges ? 5 : c.count0);
        EXPECT_EQ(board.ingrCountTarget[1], c.merges ? 0 : c.count1);
        EXPECT_EQ(board.ingrTarget[1], c.merges ? Ingredients::None : c.kind1);
    }
}

TEST(LevelRules, RewardIsPaidTwice) {
    struct Case {
        // Stamps are initial minus left. The pay uses the level count after this level: a stamp is
        // worth 110 at 1 and 150 at 5, an ingredient left on the board 6 at 1 and 10 at 5.
        int p, initial, left, onBoard;
        // Half coins are kept during play and rounded only in the reward: 2.5 becomes 2 and 3.5
        // becomes 4.
        double coins;
        double earned;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 3.0, 113.0},   // p' = 1: 110 per stamp + 3 coins
        {0, 1, 0, 0, 2.5, 112.0},   // halves go to the even neighbour
        {0, 1, 0, 0, 3.5, 114.0},
        {4, 2, 1, 2, 0.0, 150.0 + 20.0},  // p' = 5: one stamp of 150, two ingredients of 10
        {0, 0, 0, 1, 1.0, 6.0 + 1.0},     // no goal: no stamp pay
    };
    for (const Case& c : cases) {
        Board board;
        board.ingrInitialCountTarget[0] = c.initial;
        board.ingrCountTarget[0] = c.left;
        board.totalIngredientOnBoard = c.onBoard;
        board.m3Coins = c.coins;
        const LevelReward reward = LevelRules::Reward(board, c.p);
        EXPECT_EQ(reward.levelsPlayedAfter, c.p + 1);
        EXPECT_DOUBLE_EQ(reward.moneyEarned, c.earned) << c.p << " " << c.coins;
        // moneyEarned is the single amount and totalReward twice that, so the first row pays 226
        // in total.
        EXPECT_DOUBLE_EQ(reward.totalReward, 2 * c.earned);
    }
}

TEST(LevelRules, CheckWinLose) {
    struct Case {
        const char* name;
        Target target;
        // Which field counts depends on the target. The BLOCKS row and the SCORE rows have an open
        // goal of 1 on purpose: it must not hold back their win.
        int limit, goalLeft, blocks, score, star1;
        GameState after;
    };
    const Case cases[] = {
        {"goal met, score reached", Target::INGREDIENT, 10, 0, 0, 600, 500, GameState::PreWinAnimations},
        {"goal met, score short", Target::INGREDIENT, 10, 0, 0, 400, 500, GameState::Playing},
        {"goal open", Target::COLLECT, 10, 1, 0, 900, 500, GameState::Playing},
        {"blocks cleared", Target::BLOCKS, 10, 1, 0, 900, 500, GameState::PreWinAnimations},
        {"score level plays to its limit", Target::SCORE, 10, 1, 0, 900, 500, GameState::Playing},
        {"score level at its limit", Target::SCORE, 0, 1, 0, 900, 500, GameState::PreWinAnimations},
        {"past the limit play goes on", Target::INGREDIENT, -3, 1, 0, 900, 500, GameState::Playing},
        {"past the limit the goal still wins", Target::INGREDIENT, -3, 0, 0, 900, 500, GameState::PreWinAnimations},
    };
    for (const Case& c : cases) {
        Board board;
        // The check starts from Playing, so a row that expects Playing shows that the call left
        // the status alone.
        board.SetGameStatus(GameState::Playing);
        board.target = c.target;
        board.Limit = c.limit;
        board.ingrCountTarget[0] = c.goalLeft;
        board.targetBlocks = c.blocks;
        board.Score = c.score;
        board.star1 = c.star1;
        board.totalTilesMatched = 2;
        LevelRules::CheckWinLose(board);
        EXPECT_EQ(board.gameStatus(), c.after) << c.name;
        // The matched total of 2 is copied only while the limit is above zero. At exactly 0 the
        // count stays 0, as it does below.
        EXPECT_EQ(board.brainyCount, c.limit > 0 ? 2 : 0) << c.name;
    }
}

// Levels/1 played by its own hints reaches its win.
TEST(LevelRules, LevelOneIsWonByPlayingTheHints) {
    LevelData level;
    ASSERT_TRUE(LevelFileReader::LoadDataFromLocal(1, level, 1).ok);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        BoardController controller(seed);
        controller.StartLevel(level, 0, true);
        Board& board = controller.GetBoard();
        // Nothing here takes the events, so they are not recorded over what can be hundreds of
        // moves.
        board.recordEvents = false;
        int moves = 0;
        // The level's limit does not end play, as the table above shows, so the cap of 400 is what
        // stops a game that never wins.
        while (board.gameStatus() == GameState::Playing && moves < 400) {
            const Hint hint = controller.CheckPossibleCombines();
            ASSERT_TRUE(hint.found) << seed;
            // A hint names cells by index, while Switching wants a column and a row, so the square
            // is looked up first.
            const Square& from = board.SquareAt(hint.moving);
            const SwapResult result = controller.Switching(from.col, from.row, hint.direction);
            // Nearly every hint makes a run; one onto an ingredient may be refused.
            if (!result.accepted) {
                ASSERT_TRUE(board.ItemAt(hint.target).IsIngredient()) << seed;
                break;
            }
            // Every cascade ends on a board without a run.
            ASSERT_FALSE(Matching(board).AnyRun()) << seed << " move " << moves;
            ++moves;
        }
        EXPECT_EQ(board.gameStatus(), GameState::PreWinAnimations) << seed << " after " << moves;
        // A win needs both: the score has reached star1 and no ingredient is still wanted.
        EXPECT_GE(board.Score, board.star1);
        EXPECT_EQ(board.ingrCountTarget[0], 0);
        // One stamp at p = 0 pays 110 before any coins, hence more than 100.
        EXPECT_GT(LevelRules::Reward(board, 0).moneyEarned, 100.0);
    }
}

}  // namespace
}  // namespace match_three
