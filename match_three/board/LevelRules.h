#pragma once
// The level's rules around the board: the pacing by match-three levels
// played, the end test and the reward.
#include "match_three/board/Board.h"

namespace match_three {

struct LevelPacing {
    int Limit = 0;                        // moves (moves levels only)
    int goalCount = 0;                    // entry 0 of the goal counts
    int tilesNeededForDropIngredient = 0; // destroyed pieces per new ingredient
};

struct LevelReward {
    int levelsPlayedAfter = 0;  // p', the match-three levels played with this one
    double moneyEarned = 0.0;   // shown on the results window
    double totalReward = 0.0;   // paid: twice the amount shown
};

class LevelRules {
public:
    // p = match-three levels played before this one.
    static LevelPacing Pacing(int levelsPlayed);

    // Applies the pacing and the counts of the level file to a loaded board
    // (the rule steps of the level preparation); the board then waits for its
    // first fill. `ingredientModeNoTarget` is cleared, or no ingredient level
    // could be won by its goal.
    static void PrepareGame(Board& board, int levelsPlayed);

    // Target-block layers in the file: block digit 2 counts 1, digit 5 counts 2.
    static int CountTargetBlocks(const LevelData& level);

    // How many goals a level of this kind has: 5 on a Material level, 3 on a
    // Flower level, otherwise 1.
    static int GoalsFor(Match3Mode mode);

    // The goal display's merge: two ingredient goals of the same kind become
    // the first one with both counts. Returns whether they merged.
    static bool MergeEqualIngredientGoals(Board& board);

    static bool IsGoalMet(const Board& board);

    // The end test after a cascade: may move the board to PreWinAnimations.
    static void CheckWinLose(Board& board);

    // The reward of a win; `levelsPlayed` is p before the win.
    static LevelReward Reward(const Board& board, int levelsPlayed);
};

}  // namespace match_three
