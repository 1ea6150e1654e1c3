#include "match_three/scene/Match3Commands.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/automation/GameCommands.h"
#include "flow/start/Core.h"
#include "match_three/scene/BoardView.h"
#include "match_three/scene/LevelManager.h"

namespace match_three {

namespace {

engine::GameCommandAction PlayHint(const std::vector<std::string>& args) {
    engine::GameCommandAction action;
    if (!args.empty()) {
        action.failure = "play-hint takes no arguments";
        return action;
    }
    LevelManager* level = LevelManager::THIS.Get();
    const Hint* hint = level ? level->ShownHint() : nullptr;
    BoardView* view = level ? level->view.Get() : nullptr;
    if (!hint || !view || hint->moving < 0) return action;
    const Board& b = level->GetBoard();
    const int col = hint->moving % b.maxCols, row = hint->moving / b.maxCols;
    int toCol = col, toRow = row;
    switch (hint->direction) {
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
    action.untilWhat = "a hint or the level's end";
    action.until = [] {
        LevelManager* level = LevelManager::THIS.Get();
        if (!level) return false;
        const GameState s = level->gameStatus();
        return level->ShownHint() != nullptr || s == GameState::PreWinAnimations || s == GameState::Win;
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
    engine::GameCommands::Register("start-match3", match_three::StartLevel);
    engine::GameCommands::Register("wait-for-hint", match_three::WaitForHint);
}
