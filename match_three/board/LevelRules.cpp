/*
 * Sets up a loaded board for play, decides when it is won and works out the payout. PrepareGame
 * combines the goals of the level file with the numbers from Pacing; after that CheckWinLose asks
 * IsGoalMet about the counts on the board. Reward compares the remaining count with the initial
 * one that PrepareGame saved.
 */
#include "match_three/board/LevelRules.h"

#include <algorithm>
#include <cmath>

namespace match_three {

// The divisions are integer ones, so values rise in steps: p = 7 gives Limit 2 * 5 + 35 = 45,
// goalCount 2 and 3 * 5 + 90 = 105 tiles. The goal count stops at 3 from p = 8 and the tiles at
// 200 from p = 44, while Limit has no cap.
LevelPacing LevelRules::Pacing(int p) {
    LevelPacing pacing;
    pacing.Limit = (p / 3) * 5 + 35;
    pacing.goalCount = std::min(p / 4 + 1, 3);
    pacing.tilesNeededForDropIngredient = std::min((p / 2) * 5 + 90, 200);
    return pacing;
}

int LevelRules::GoalsFor(Match3Mode mode) {
    if (mode == Match3Mode::Material) return 5;
    if (mode == Match3Mode::Flower) return 3;
    return 1;
}

bool LevelRules::MergeEqualIngredientGoals(Board& board) {
    auto& count = board.ingrCountTarget;
    auto& kind = board.ingrTarget;
    if (board.target != Target::INGREDIENT || count[0] <= 0 || count[1] <= 0 || kind[0] != kind[1]) return false;
    // Counts 2 and 3 become 5 and 0; the zero makes a second call return false.
    count[0] += count[1];
    count[1] = 0;
    kind[1] = Ingredients::None;
    return true;
}

int LevelRules::CountTargetBlocks(const LevelData& level) {
    int count = 0;
    for (const SquareBlocks& cell : level.levelSquaresFile) {
        if (cell.block == SquareTypes::BLOCK) count += 1;
        if (cell.block == SquareTypes::DOUBLEBLOCK) count += 2;
    }
    return count;
}

void LevelRules::PrepareGame(Board& board, int p) {
    board.Score = 0;
    board.moveID = 0;
    for (int j = 0; j < board.totalTargetsToCollect && j < kGoalSlots; ++j)
        board.collectItems[static_cast<size_t>(j)] = CollectItems::None;
    board.ingrTarget[0] = Ingredients::None;
    board.targetBlocks = 0;
    // The level file is read here in the game; the model has it from Load.
    const LevelData& file = board.Level();
    board.collectItems = file.collectItems;
    board.ingrTarget = file.ingrTarget;
    const LevelPacing pacing = Pacing(p);
    // Levels with another limit type keep the limit already on the board.
    if (board.limitType == LIMIT::MOVES) board.Limit = pacing.Limit;
    board.ingrCountTarget[0] = pacing.goalCount;
    // Reward later subtracts the remaining count from this one, so both must start equal.
    board.ingrInitialCountTarget[0] = pacing.goalCount;
    board.tilesNeededForDropIngredient = pacing.tilesNeededForDropIngredient;
    board.targetBlocks = CountTargetBlocks(file);
    board.ingredientModeNoTarget = false;
    board.SetGameStatus(GameState::WaitForPopup);
}

bool LevelRules::IsGoalMet(const Board& board) {
    switch (board.target) {
        case Target::COLLECT:
        // Zero or less counts as done, so an unused second goal with count 0 does not block the
        // win.
        case Target::INGREDIENT: return board.ingrCountTarget[0] <= 0 && board.ingrCountTarget[1] <= 0;
        case Target::BLOCKS: return board.targetBlocks <= 0;
        // A score level is not won early; CheckWinLose decides it once the limit has run out.
        case Target::SCORE: return false;
    }
    return false;
}

void LevelRules::CheckWinLose(Board& board) {
    if (board.Limit > 0) {
        board.brainyCount += board.totalTilesMatched;  // as the game counts it: regenerations
        if (IsGoalMet(board) && board.Score >= board.star1) board.SetGameStatus(GameState::PreWinAnimations);
        return;
    }
    if (board.callingHelper) return;
    // With the limit used up, a score level needs only star1. If the test fails, the status stays
    // unchanged.
    const bool met = board.target == Target::SCORE || IsGoalMet(board);
    // No rescue offer: without a ready rewarded ad play simply goes on.
    if (met && board.Score >= board.star1) board.SetGameStatus(GameState::PreWinAnimations);
}

LevelReward LevelRules::Reward(const Board& board, int p) {
    LevelReward reward;
    const int pAfter = p + 1;
    reward.levelsPlayedAfter = pAfter;
    const int b = board.ingrInitialCountTarget[0];
    const int c = board.ingrCountTarget[0];
    const int n = board.totalIngredientOnBoard;
    // Single precision, then to the nearest integer with halves to even.
    const int k = static_cast<int>(std::nearbyint(static_cast<float>(board.m3Coins)));
    // Example with p = 4, b = 3, c = 0, n = 2 and 12.5 coins: perStamp is 150, k is 12,
    // moneyEarned is 450 + 20 + 12 = 482 and totalReward 964. An initial count of 0 removes the
    // first part.
    const int perStamp = b == 0 ? 0 : 10 * pAfter + 100;
    reward.moneyEarned = static_cast<double>(perStamp * (b - c) + (pAfter + 5) * n + k);
    reward.totalReward = reward.moneyEarned * 2.0;
    return reward;
}

}  // namespace match_three
