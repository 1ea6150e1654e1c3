/*
 * Works out what the kit's menus show from plain numbers and the board, without touching a scene
 * object. PrePlayGoals may also change the board, because it merges equal goals in place.
 */
#include "match_three/kit/KitMenus.h"

#include <algorithm>
#include <cmath>

#include "match_three/board/LevelRules.h"

namespace match_three {

std::vector<int> KitMenus::ScoreSteps(int score) {
    std::vector<int> steps;
    // 1200 gives 0, 500, 1000, 1200, while 1000 ends at 1000 without a repeat. A negative score
    // skips the loop and is the only step.
    for (int shown = 0; shown <= score; shown += 500) steps.push_back(shown);
    if (steps.empty() || steps.back() != score) steps.push_back(score);
    return steps;
}

bool KitMenus::GoalReached(const Board& board) {
    switch (board.target) {
        case Target::SCORE: return board.Score >= board.star1;
        case Target::COLLECT:
        case Target::INGREDIENT: return board.ingrCountTarget[0] < 1 && board.ingrCountTarget[1] < 1;
        case Target::BLOCKS: return board.targetBlocks < 1;
    }
    return false;
}

KitMenus::GoalPictures KitMenus::PrePlayGoals(Board& board) {
    GoalPictures g;
    auto& count = board.ingrCountTarget;
    if (count[0] >= 1 || count[1] >= 1) {
        g.ingredients = true;
        g.shown[0] = g.shown[1] = true;
        // count refers to the board's own array, so the checks below see a merge at once. The
        // collect merge runs only when MergeEqualIngredientGoals answers false and both goals
        // still want something: 3 and 4 of the same item become 7 and 0, and the second picture is
        // then hidden.
        if (!LevelRules::MergeEqualIngredientGoals(board) && count[0] >= 1 && count[1] >= 1) {
            if (board.target == Target::COLLECT && board.collectItems[0] == board.collectItems[1]) {
                count[0] += count[1];
                count[1] = 0;
                board.collectItems[1] = CollectItems::None;
            }
        }
        for (int k = 0; k < 2; ++k) {
            // Collected pieces follow the two ingredient pictures in the array.
            g.look[k] = board.target == Target::COLLECT ? static_cast<int>(board.collectItems[static_cast<size_t>(k)]) + 2
                                                         : static_cast<int>(board.ingrTarget[static_cast<size_t>(k)]);
        }
        if ((count[0] >= 1) != (count[1] >= 1)) {
            g.shown[count[0] >= 1 ? 1 : 0] = false;
            g.centred = true;
        }
    }
    if (board.targetBlocks >= 1) {
        g.blocks = true;
    } else if (count[0] < 1 && count[1] < 1) {
        g.ingredients = false;
        g.blocks = false;
        g.score = true;
    }
    return g;
}

int KitMenus::TurnPage(int page, int step, int pages) {
    if (pages <= 0) return 0;
    return std::clamp(page + step, 0, pages - 1);
}

int KitMenus::BackgroundPicture(int level) {
    // Level 20 gives 0.99 and stays on picture 0, level 21 gives 1.04 and picture 1. Level 0 would
    // floor to -1 and is raised to 0.
    return std::max(0, static_cast<int>(std::floor(static_cast<float>(level) / 20.0f - 0.01f)));
}

}  // namespace match_three
