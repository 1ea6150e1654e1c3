// The problem report names the round being played now, not the one before.
#include <gtest/gtest.h>

#include <memory>

#include "core/player/PlayerData.h"
#include "core/save/SaveManager.h"
#include "economy/LevelingManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "flow/scene/ProblemReport.h"
#include "hidden_object/HOSystem.h"
#include "hidden_object/rules/HOGameplayManager.h"

namespace {

TEST(ProblemReportScene, NamesTheCurrentRound) {
    engine::Engine eng(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
    // A record of its own, so reading it does not run the game's start-up.
    SaveManager::Init(std::make_unique<PlayerData>());
    // levelMode is static and outlives this test, so the value found here is kept and put back on
    // the last line.
    const auto levelMode = LevelingManager::levelMode;
    LevelingManager::levelMode = LevelingManager::LevelMode::Story;
    EXPECT_FALSE(ProblemReport::hiddenObjectFacts) << "no round, no round lines";

    engine::GameObject* first = engine::GameObject::Create("HO Items Container");
    first->AddComponent<HOSystem>()->currentSceneName = "HO3";
    // An ASSERT rather than an EXPECT, because the next line calls hiddenObjectFacts and an empty
    // callable must not be called.
    ASSERT_TRUE(ProblemReport::hiddenObjectFacts);
    EXPECT_EQ(ProblemReport::hiddenObjectFacts()->sceneName, "HO3");

    engine::GameObject::Destroy(first);
    // A frame runs after the destroy so that the first round is gone before the second HOSystem is
    // added, and the facts can then come only from the living round.
    eng.RunFrame();
    engine::GameObject* second = engine::GameObject::Create("HO Items Container");
    second->AddComponent<HOSystem>()->currentSceneName = "HO7";
    ASSERT_TRUE(ProblemReport::hiddenObjectFacts);
    EXPECT_EQ(ProblemReport::hiddenObjectFacts()->sceneName, "HO7") << "the report follows the new round";
    // Compared with the static HOGameMode instead of a fixed name, so the check holds whichever
    // mode is set when the test runs.
    EXPECT_EQ(ProblemReport::hiddenObjectFacts()->modeName, HOGameModeName(HOGameplayManager::HOGameMode));

    engine::GameObject::Destroy(second);
    eng.RunFrame();
    EXPECT_FALSE(ProblemReport::hiddenObjectFacts) << "a round that is gone is not reported";
    LevelingManager::levelMode = levelMode;
}

}  // namespace
