#include "match_three/scene/Match3Commands.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "economy/DialogueManager.h"
#include "engine/automation/GameCommands.h"
#include "economy/dialogue/DialogueBot.h"
#include "flow/start/Core.h"
#include "match_three/board/Matching.h"
#include "match_three/board/MoveSearch.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"
#include "match_three/scene/M3TutorialManager.h"

namespace match_three {

namespace {

// The drag that plays `hint` on the board view.
engine::GameCommandAction DragFor(const Hint& hint) {
    engine::GameCommandAction action;
    LevelManager* level = LevelManager::THIS.Get();
    BoardView* view = level ? level->view.Get() : nullptr;
    if (!view || hint.moving < 0) return action;
    const Board& b = level->GetBoard();
    const int col = b.ColOf(hint.moving), row = b.RowOf(hint.moving);
    int toCol = col, toRow = row;
    switch (hint.direction) {
        case MoveDirection::Up: --toRow; break;
        case MoveDirection::Down: ++toRow; break;
        case MoveDirection::Left: --toCol; break;
        case MoveDirection::Right: ++toCol; break;
        case MoveDirection::None: return action;
    }
    action.dragFrom = view->ScreenPointOfCell(col, row);
    action.dragTo = view->ScreenPointOfCell(toCol, toRow);
    action.dragSeconds = 0.25;
    return action;
}

// While a dialogue line waits for its trigger the hint stays hidden, yet the
// player may play: the bot then looks for a move on the settled board itself.
bool SettledUnderDialogue(LevelManager& level) {
    Core* core = Singleton<Core>::Instance();
    const DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
    const BoardView* view = level.view.Get();
    return dialogue && dialogue->IsShowing() && view && !view->Busy() && level.gameStatus() == GameState::Playing &&
           !level.GetBoard().dragBlocked;
}

engine::GameCommandAction PlayHint(const std::vector<std::string>& args) {
    if (!args.empty()) {
        engine::GameCommandAction action;
        action.failure = "play-hint takes no arguments";
        return action;
    }
    LevelManager* level = LevelManager::THIS.Get();
    if (!level) return {};
    if (const Hint* hint = level->ShownHint()) return DragFor(*hint);
    if (!SettledUnderDialogue(*level)) return {};
    const Hint move = MoveSearch::CheckPossibleCombines(level->GetBoard());
    return move.found ? DragFor(move) : engine::GameCommandAction{};
}

// The swap the first-move tutorial lifts above its veil (the hint itself
// stays hidden while the dialogue shows).
engine::GameCommandAction PlayTutorialMove(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    LevelManager* level = LevelManager::THIS.Get();
    const M3TutorialManager* tutorial = level ? level->tutorial.Get() : nullptr;
    if (!args.empty())
        action.failure = "play-tutorial-move takes no arguments";
    else if (!tutorial || !tutorial->Highlighting())
        action.failure = "no first-move tutorial is showing a swap";
    else
        action = DragFor(tutorial->move);
    return action;
}

// The bot's way to bring stamps down: of all the swaps that make a run, the
// one lowest on the board (the first in search order among equals). Plays
// once the hint shows or the board has settled under a dialogue.
engine::GameCommandAction PlayLowMove(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    if (!args.empty()) {
        action.failure = "play-low-move takes no arguments";
        return action;
    }
    LevelManager* level = LevelManager::THIS.Get();
    if (!level || (!level->ShownHint() && !SettledUnderDialogue(*level))) return action;
    Board trial = level->GetBoard();
    trial.recordEvents = false;
    const Matching matching(trial);
    Hint best;
    int bestRow = -1;
    for (int cell = 0; cell < trial.Cells(); ++cell) {
        for (const MoveDirection d : {MoveDirection::Right, MoveDirection::Down}) {
            const int other = d == MoveDirection::Right ? trial.GetNeighborRight(cell) : trial.GetNeighborBottom(cell);
            if (other < 0 || !trial.HasItem(cell) || !trial.HasItem(other)) continue;
            if (trial.SquareAt(cell).type == SquareTypes::WIREBLOCK || trial.SquareAt(other).type == SquareTypes::WIREBLOCK)
                continue;
            trial.SwapItems(cell, other);
            const bool run = matching.CountMatchesAround(cell) > 0 || matching.CountMatchesAround(other) > 0;
            trial.SwapItems(cell, other);
            if (!run || trial.RowOf(other) <= bestRow) continue;
            bestRow = trial.RowOf(other);
            best.found = true;
            best.moving = cell;
            best.direction = d;
        }
    }
    return best.found ? DragFor(best) : action;
}

// Waits until the hint shows, the board settles under a dialogue (which
// keeps the hint hidden), or the level is over (nothing left to hint).
// The run of one colour through `cell` on a board of colours, as cells (three
// or more in a line), or nothing.
std::vector<int> RunsThrough(const std::vector<int>& colors, int cols, int rows, int cell) {
    std::vector<int> out;
    const int color = colors[static_cast<size_t>(cell)];
    if (color == kNoColor) return out;
    const int col = cell % cols, row = cell / cols;
    auto same = [&](int c, int r) {
        return c >= 0 && c < cols && r >= 0 && r < rows && colors[static_cast<size_t>(c + r * cols)] == color;
    };
    int left = col, right = col, up = row, down = row;
    while (same(left - 1, row)) --left;
    while (same(right + 1, row)) ++right;
    while (same(col, up - 1)) --up;
    while (same(col, down + 1)) ++down;
    if (right - left >= 2)
        for (int c = left; c <= right; ++c) out.push_back(c + row * cols);
    if (down - up >= 2)
        for (int r = up; r <= down; ++r) out.push_back(col + r * cols);
    return out;
}

// The drag of a found move; nothing when there is none.
engine::GameCommandAction DragOf(const Hint& move) {
    if (!move.found) return {};
    return DragFor(move);
}

// "play-goal": a tutorial line's button, or the move a line waits for; else
// the swap that best brings a stamp down (a stamp swapped one row
// down, else a run cleared under a stamp, the lowest stamp first), else any
// swap that makes a run. The hint alone is not aimed at the level's goal, and a level
// can outlast any number of hinted moves.
engine::GameCommandAction PlayGoal(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    if (!args.empty()) {
        action.failure = "play-goal takes no arguments";
        return action;
    }
    LevelManager* level = LevelManager::THIS.Get();
    BoardView* view = level ? level->view.Get() : nullptr;
    if (!level || !view) return action;
    const Board& b = level->GetBoard();
    const int cols = b.maxCols, rows = b.maxRows;
    // A tutorial line is answered first: its button, or the move it shows.
    Core* core = Singleton<Core>::Instance();
    if (const DialogueManager* dialogue = core ? core->dialogueManager.Get() : nullptr;
        dialogue && DialogueBot::LineOnScreen(*dialogue)) {
        const DialogueBot::Tap tap = DialogueBot::NextTap(*dialogue, {});
        if (tap.at) {
            action.tapAt = tap.at;
            return action;
        }
        return DragOf(MoveSearch::CheckPossibleCombines(b));
    }
    if (level->gameStatus() != GameState::Playing) return action;
    std::vector<int> colors(static_cast<size_t>(cols * rows), kNoColor);
    std::vector<int> stampRow(static_cast<size_t>(cols), -1);  // the lowest stamp of each column
    for (int cell = 0; cell < cols * rows; ++cell) {
        if (!b.HasItem(cell) || b.ItemAt(cell).falling) continue;
        int& lowest = stampRow[static_cast<size_t>(cell % cols)];
        if (b.ItemAt(cell).IsIngredient()) lowest = std::max(lowest, cell / cols);
        else colors[static_cast<size_t>(cell)] = b.ColorAt(cell);
    }
    int bestScore = 0, bestFrom = -1, bestTo = -1;
    for (int from = 0; from < cols * rows; ++from) {
        for (int to : {from + 1, from + cols}) {
            if ((to == from + 1 && from % cols == cols - 1) || to >= cols * rows) continue;
            if (!b.HasItem(from) || !b.HasItem(to) || !b.SquareAt(from).CanGoOut() || !b.SquareAt(to).CanGoOut())
                continue;
            std::vector<int> swapped = colors;
            std::swap(swapped[static_cast<size_t>(from)], swapped[static_cast<size_t>(to)]);
            std::vector<int> cleared = RunsThrough(swapped, cols, rows, from);
            for (int c : RunsThrough(swapped, cols, rows, to)) cleared.push_back(c);
            if (cleared.empty()) continue;
            int score = 1;
            // A stamp above the piece it trades with moves down a row.
            if (b.ItemAt(from).IsIngredient() && to == from + cols) score = 100 + from / cols;
            for (int c : cleared) {
                const int stamp = stampRow[static_cast<size_t>(c % cols)];
                if (stamp >= 0 && c / cols > stamp) score = std::max(score, 50 + stamp);
            }
            if (score > bestScore) {
                bestScore = score;
                bestFrom = from;
                bestTo = to;
            }
        }
    }
    // No swap of one piece with its neighbour makes a run: the search's
    // move, which the hint would show (hidden while a tutorial waits).
    if (bestScore == 0) return DragOf(MoveSearch::CheckPossibleCombines(b));
    action.dragFrom = view->ScreenPointOfCell(bestFrom % cols, bestFrom / cols);
    action.dragTo = view->ScreenPointOfCell(bestTo % cols, bestTo / cols);
    action.dragSeconds = 0.25;
    return action;
}

// Waits until the hint shows, or the level is over (nothing left to hint).
engine::GameCommandAction WaitForHint(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    char* end = nullptr;
    const double seconds = args.size() == 1 ? std::strtod(args[0].c_str(), &end) : -1;
    if (args.size() != 1 || !end || *end != '\0' || !(seconds >= 0 && seconds <= 3600)) {
        action.failure = "wait-for-hint takes the seconds to wait at most (0 to 3600)";
        return action;
    }
    action.untilSeconds = seconds;
    action.untilWhat = "a hint, a dialogue line or the level's end";
    action.until = [] {
        LevelManager* level = LevelManager::THIS.Get();
        if (!level) return false;
        const GameState s = level->gameStatus();
        return level->ShownHint() != nullptr || SettledUnderDialogue(*level) || s == GameState::PreWinAnimations ||
               s == GameState::Win;
    };
    return action;
}

// Opens the level without the curtain's tap (scripts cannot pass that tap
// yet); the level sequence opens the same scene. An optional kind of level
// ("drop", "flower" or "material") shows the other goal displays.
engine::GameCommandAction StartLevel(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    Core* core = Singleton<Core>::Instance();
    static const std::vector<std::pair<std::string, Match3Mode>> kinds{
        {"drop", Match3Mode::Drop}, {"flower", Match3Mode::Flower}, {"material", Match3Mode::Material}};
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) {
        return !args.empty() && k.first == args[0];
    });
    if (args.size() > 1 || (args.size() == 1 && kind == kinds.end())) {
        action.failure = "start-match3 takes at most the kind of level: drop, flower or material";
    } else if (!core) {
        action.failure = "no central object";
    } else {
        if (kind != kinds.end()) Core::M3GameMode = kind->second;
        core->LoadScene(SceneID::Match3Scene, {}, {}, true, false);
    }
    return action;
}

}  // namespace

}  // namespace match_three

void RegisterMatch3Commands() {
    engine::GameCommands::Register("play-hint", match_three::PlayHint);
    engine::GameCommands::Register("play-low-move", match_three::PlayLowMove);
    engine::GameCommands::Register("play-tutorial-move", match_three::PlayTutorialMove);
    engine::GameCommands::Register("play-goal", match_three::PlayGoal);
    engine::GameCommands::Register("start-match3", match_three::StartLevel);
    engine::GameCommands::Register("wait-for-hint", match_three::WaitForHint);
}
