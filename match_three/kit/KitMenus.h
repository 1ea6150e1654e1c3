#pragma once
// The rules behind the match-three kit's own menus (start, failed, complete,
// help) and its small board components. The game starts and ends its levels
// through its own windows; these menus show only where a scene carries them,
// so what they compute is kept here, apart from any drawing.
#include <vector>

#include "match_three/board/Board.h"

namespace match_three {

class KitMenus {
public:
    // What the complete menu's score counts up through: 0, 500, 1000, ...
    // while not above the score, then the score itself.
    static std::vector<int> ScoreSteps(int score);

    // Goal mark 1 of the failed menus: the level goal is reached (a score
    // level by its first threshold).
    static bool GoalReached(const Board& board);
    // Goal mark 2: the score reaches the first threshold.
    static bool ScoreReached(const Board& board) { return board.Score >= board.star1; }

    // The start menu's goal display: which of the first two goal pictures
    // show, centred when only one does. Two goals that want the same thing
    // merge into the first (the board keeps one goal with both counts).
    struct GoalPictures {
        bool ingredients = false;  // the ingredient/collect display shows
        bool blocks = false;       // the block goal shows
        bool score = false;        // the score goal shows
        bool shown[2] = {false, false};
        int look[2] = {0, 0};      // entry of the goal picture array
        bool centred = false;      // only one picture: it moves to the middle
    };
    static GoalPictures PrePlayGoals(Board& board);

    // The help pages: one step on or back, kept within the pages.
    static int TurnPage(int page, int step, int pages);

    // The limit icon: 0 the moves icon, 1 the time icon.
    static int MovesLabelSprite(LIMIT limitType) { return limitType == LIMIT::TIME ? 1 : 0; }
    // The background picture of a level: one per block of 20 levels.
    static int BackgroundPicture(int level);
};

}  // namespace match_three
