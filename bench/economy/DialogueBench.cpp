// The tutorial check the decor scene runs after every purchase, over the
// shipped event table. Mid-game: the first eight events are shown and the
// front porch lacks one category, so the next two events read their whole
// requirement lists and none starts. New player in the decor scene: nothing
// shown yet, every event is read in turn.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "ShippedTexts.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "economy/DialogueManager.h"
#include "economy/dialogue/DialogueRequirements.h"
#include "economy/requirements/EconomyRequirements.h"
#include "engine/core/Log.h"

namespace {

std::set<std::string>& Bought() {
    static std::set<std::string> bought;
    return bought;
}

void SetUpWorld() {
    static const bool ready = [] {
        engine::Log::SetEcho(false);
        SaveManager::Init(std::make_unique<PlayerData>());
        SaveManager::playerData()->roomUnlocked = std::vector<bool>{true, true, true, true};
        RegisterEconomyRequirements([] { return 3; });
        shipped::RegisterStandInOwnerKeys();
        RegisterDialogueRequirements();
        // The decor catalogue's answers, from a set of bought categories.
        RequirementKeys::Register("decor_bought", {RequirementArgument::ThreeWords, [](const RequirementInput& in) {
                                                       return in.Compare(Bought().count(in.words.at(0)));
                                                   }});
        RequirementKeys::Register("complete_achievement", {RequirementArgument::Name,
                                                           [](const RequirementInput&) { return false; }});
        RequirementKeys::Register("currentscene", {RequirementArgument::Name, [](const RequirementInput& in) {
                                                       return in.argument == "DecorScene";
                                                   }});
        return true;
    }();
    (void)ready;
}

void BM_TutorialCheckAfterPurchaseMidGame(benchmark::State& state) {
    SetUpWorld();
    PlayerData& record = *SaveManager::playerData();
    record.dialogueShowed = std::vector<bool>{true, true, true, true, true, true, true, true, false, false};
    record.currentLevelPlayed = 40;
    Bought().clear();
    for (const char* c : {"DOORMAT", "SHRUBS", "WELCOME_SIGN", "WALL", "DOOR", "WINDOW", "FLOOR", "STEPS", "FENCE",
                          "TABLE", "LAMP", "CHAIR", "POT", "WALL_FLOWER", "FLOWER_BED", "STONE_PATH", "PET"})
        Bought().insert(std::string("FRONT_PORCH#") + c);
    DialogueManager dialogue;
    for (auto _ : state) benchmark::DoNotOptimize(dialogue.CheckForAvailableTutorial(false));
}
BENCHMARK(BM_TutorialCheckAfterPurchaseMidGame);

void BM_TutorialCheckAfterPurchaseNewPlayer(benchmark::State& state) {
    SetUpWorld();
    PlayerData& record = *SaveManager::playerData();
    record.dialogueShowed = std::vector<bool>(10, false);
    record.currentLevelPlayed = 3;
    Bought().clear();
    DialogueManager dialogue;
    for (auto _ : state) benchmark::DoNotOptimize(dialogue.CheckForAvailableTutorial(false));
}
BENCHMARK(BM_TutorialCheckAfterPurchaseNewPlayer);

}  // namespace
