// The two content languages over what the tables ship: one requirement text
// evaluated, and one reward cell parsed, per iteration. Time per iteration is
// the cost of one text.
#include <benchmark/benchmark.h>

#include "ShippedTexts.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "economy/requirements/EconomyRequirements.h"
#include "engine/core/Log.h"

namespace {

// Keeps a requirement text beside the room index of the cell it came from, because
// CheckRequirements takes both.
struct Requirement {
    int roomIdx;
    std::string text;
};

// The static lambda runs on the first call only, so the benchmarks share one player record and
// register the requirement keys once per process. Later calls change nothing.
void SetUpWorld() {
    static const bool ready = [] {
        engine::Log::SetEcho(false);
        SaveManager::Init(std::make_unique<PlayerData>());
        SaveManager::playerData()->roomUnlocked = std::vector<bool>{true, true, true, true};
        SaveManager::playerData()->dialogueShowed = std::vector<bool>(10, false);
        RegisterEconomyRequirements([] { return 3; });
        shipped::RegisterStandInOwnerKeys();
        return true;
    }();
    (void)ready;
}

// Flattens the cells into one text per entry and caches the list for the process. The filter
// matches a prefix: rfind with position 0 looks only at the start, so a text that holds the key
// further along stays in.
const std::vector<Requirement>& Requirements() {
    static const std::vector<Requirement> all = [] {
        std::vector<Requirement> texts;
        for (const auto& cell : shipped::RequirementCells())
            for (const auto& text : cell.requirements)
                // One offer waits on a key nobody registers; its log line
                // would be measured instead of the language.
                if (text.rfind("gem_package_opened", 0) != 0) texts.push_back({cell.roomIdx, text});
        return texts;
    }();
    return all;
}

// Tries each cell once, outside the timed loop, and keeps those that parse. A cell that throws
// std::invalid_argument is dropped, while another type of exception would escape and end the run.
const std::vector<shipped::RewardCell>& ParsingRewards() {
    static const std::vector<shipped::RewardCell> all = [] {
        std::vector<shipped::RewardCell> cells;
        for (auto& cell : shipped::RewardCells()) {
            try {
                Utilities::ParseRegular(cell.text, cell.format);
                cells.push_back(cell);
            } catch (const std::invalid_argument&) {
            }
        }
        return cells;
    }();
    return all;
}

void BM_EvaluateShippedRequirement(benchmark::State& state) {
    SetUpWorld();
    const auto& texts = Requirements();
    std::size_t i = 0;
    for (auto _ : state) {
        const Requirement& r = texts[i];
        benchmark::DoNotOptimize(Utilities::CheckRequirements(r.roomIdx, r.text));
        // Wraps by comparing instead of taking a remainder: with three texts the index runs 0, 1,
        // 2, 0. The list must hold at least one text, since an entry is read before the size is
        // compared.
        if (++i == texts.size()) i = 0;
    }
    state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_EvaluateShippedRequirement);

void BM_ParseShippedRewardCell(benchmark::State& state) {
    SetUpWorld();
    const auto& cells = ParsingRewards();
    // The fixed seed gives each run the same starting state, and the generator is carried from
    // cell to cell without reseeding.
    engine::Random random(9);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& cell = cells[i];
        benchmark::DoNotOptimize(Utilities::ParseRegular(cell.text, cell.format, nullptr, random));
        if (++i == cells.size()) i = 0;
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_ParseShippedRewardCell);

// Times the failure path: when the parse rejects the text, the throw, the unwinding and the catch
// all count towards the iteration.
void BM_ParseUnknownRewardCell(benchmark::State& state) {
    SetUpWorld();
    for (auto _ : state) {
        try {
            Utilities::ParseRegular("1 sheep token", ParseRegularFormat::NormalWithAmount);
        } catch (const std::invalid_argument& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_ParseUnknownRewardCell);

}  // namespace
