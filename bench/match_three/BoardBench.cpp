// The board model's hot paths: the move search (worst case: a board without
// a move), a move with its full cascade (no events, no waits), a board
// regeneration and reading a level file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "match_three/board/BoardController.h"
#include "match_three/board/LevelFileReader.h"

namespace {

using namespace match_three;

std::string LevelOneText() {
    std::ifstream in(MATCH_THREE_LEVEL_ONE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

LevelData LevelOne() {
    LevelData level;
    LevelFileReader::ProcessGameDataFromString(LevelOneText(), level, 1);
    return level;
}

// Colours 1..4 with no swap that makes a run.
void FillWithoutMoves(Board& board) {
    LevelData level = LevelOne();
    board.Load(level);
    board.GenerateLevel();
    for (int cell = 0; cell < board.Cells(); ++cell) {
        const int col = cell % board.maxCols, row = cell / board.maxCols;
        board.GenItem(cell, false, 1 + (col + 2 * row) % 4);
    }
}

void BM_MoveSearchNoMove(benchmark::State& state) {
    Board board;
    FillWithoutMoves(board);
    for (auto _ : state) benchmark::DoNotOptimize(MoveSearch::CheckPossibleCombines(board));
}
BENCHMARK(BM_MoveSearchNoMove);

void BM_MoveSearchNoMoveSquareBySquare(benchmark::State& state) {
    Board board;
    FillWithoutMoves(board);
    for (auto _ : state) benchmark::DoNotOptimize(MoveSearch::Reference(board));
}
BENCHMARK(BM_MoveSearchNoMoveSquareBySquare);

// Freshly filled boards of Levels/1, searched in turn.
void BM_MoveSearchTypical(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::vector<std::unique_ptr<BoardController>> boards;
    for (uint64_t seed = 1; seed <= 64; ++seed) {
        boards.push_back(std::make_unique<BoardController>(seed));
        boards.back()->StartLevel(LevelOne(), 0);
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoveSearch::CheckPossibleCombines(boards[i]->GetBoard()));
        i = (i + 1) % boards.size();
    }
}
BENCHMARK(BM_MoveSearchTypical);

// One hinted move on Levels/1: the swap and its whole cascade (falls,
// refills, ingredients, slides), then the search for the next move.
void BM_MoveWithCascade(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BoardController controller(42);
    controller.StartLevel(LevelOne(), 0);
    Board& board = controller.GetBoard();
    board.recordEvents = false;
    board.waits = false;
    board.star1 = 1 << 30;  // never won: the benchmark keeps playing
    board.Limit = 1 << 30;
    Hint hint = controller.CheckPossibleCombines();
    int64_t accepted = 0, steps = 0, destroyed = 0;
    for (auto _ : state) {
        const Square& from = board.SquareAt(hint.moving);
        const SwapResult r = controller.Switching(from.col, from.row, hint.direction);
        accepted += r.accepted;
        steps += r.cascade.steps;
        destroyed += r.cascade.destroyed;
        hint = controller.CheckPossibleCombines();
        if (!hint.found) state.SkipWithError("no move left");
    }
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    // What a move costs depends on its cascade: combine steps and pieces per move.
    state.counters["steps/move"] = benchmark::Counter(static_cast<double>(steps) / static_cast<double>(std::max<int64_t>(accepted, 1)));
    state.counters["pieces/move"] =
        benchmark::Counter(static_cast<double>(destroyed) / static_cast<double>(std::max<int64_t>(accepted, 1)));
}
BENCHMARK(BM_MoveWithCascade);

void BM_Regeneration(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BoardController controller(7);
    controller.StartLevel(LevelOne(), 0);
    Board& board = controller.GetBoard();
    board.recordEvents = false;
    for (auto _ : state) {
        board.SetGameStatus(GameState::RegenLevel);
        controller.GetRegeneration().ReGenLevel();
    }
}
BENCHMARK(BM_Regeneration);

void BM_LevelParse(benchmark::State& state) {
    const std::string text = LevelOneText();
    for (auto _ : state) {
        LevelData level;
        benchmark::DoNotOptimize(LevelFileReader::ProcessGameDataFromString(text, level, 1));
    }
}
BENCHMARK(BM_LevelParse);

}  // namespace
