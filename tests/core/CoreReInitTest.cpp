/*
 * Covers the two operations on a started Core that take several frames: ReInit, which runs
 * start-up again on the same central object with a given record, and LoadScene. Both report their
 * end through a callback, so the tests step the engine and then look at flags and counters set
 * there. The journal is cleared after the first start, so what it holds later belongs to the
 * second run alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/scene/InitSceneController.h"
#include "economy/DialogueManager.h"
#include "tests/core/CoreTestFixture.h"

namespace {

class CoreReInitTest : public CoreWorld {
protected:
    // Frames until the re-initialisation has finished (or a limit).
    bool RunUntil(const bool& done) {
        // done refers to the caller's flag, which the callback sets during a frame, so it is read
        // anew in each pass. If it is not set within 30 frames, the wait ends and the result is
        // false.
        for (int i = 0; i < 30 && !done; ++i) Frames(1);
        Frames(1);  // the old objects go at the end of a frame
        return done;
    }
    static bool Journaled(const std::string& entry) {
        // The journal is shared by the whole process, so it must be cleared before the part under
        // test, or entries of the first start would be found too.
        const auto& entries = StartJournal::Entries();
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }
};

TEST_F(CoreReInitTest, RunsStartUpAgainWithoutThePerStartSteps) {
    JournalAllTemplates();
    Core* core = Singleton<Core>::Instance();
    engine::GameObject* oldOverlay = core->overlayCanvas.Get();
    engine::GameObject* localization = core->localizationRoot.Get();
    // Cleared so that the true value checked below must come from ReInit.
    InitSceneController::LoadTitle = false;
    StartJournal::Clear();

    auto record = std::make_unique<PlayerData>();
    record->totalGems = 12;
    // True on purpose: a first start would reset it, so it shows whether the per-start reset was
    // left out.
    record->freeGiftClaimed = true;
    bool done = false;
    Core::ReInit(std::move(record), [&] { done = true; });
    // ReInit returns before its work is done; the flag is up before any frame has run and falls
    // only at the end.
    EXPECT_TRUE(Core::reInitializing);
    EXPECT_TRUE(InitSceneController::LoadTitle);
    ASSERT_TRUE(RunUntil(done));

    EXPECT_TRUE(Core::alreadyInit);
    EXPECT_TRUE(Core::isReInit);
    EXPECT_FALSE(Core::reInitializing);
    EXPECT_EQ(Singleton<Core>::Instance(), core);

    // The given record is installed, and the per-start reset did not run.
    ASSERT_NE(SaveManager::playerData(), nullptr);
    EXPECT_EQ(SaveManager::playerData()->totalGems, 12);
    EXPECT_TRUE(SaveManager::playerData()->freeGiftClaimed);
    EXPECT_FALSE(Journaled("AllScene/Localization"));
    EXPECT_FALSE(Journaled("step loadM3Level"));
    EXPECT_FALSE(Journaled("AllScene/SoundManager"));
    EXPECT_TRUE(Journaled("step decorCatalogue"));
    EXPECT_TRUE(Journaled("GlobalPanelBase.Init"));
    // The same object as before, not a new one of the same name: localization and the sound
    // manager are kept through the second run.
    EXPECT_EQ(core->localizationRoot.Get(), localization);
    EXPECT_EQ(CountNamed("Localization"), 1);
    EXPECT_EQ(CountNamed("SoundManager"), 1);

    // New canvases replace the old ones, and nothing start-up makes is doubled.
    EXPECT_NE(core->overlayCanvas.Get(), oldOverlay);
    for (const char* name : {"Overlay Canvas", "Top Layer Canvas", "Templates Container", "Touch Blocker",
                             "ConfettiBlastRainbow", "Loading Screen", "DialogueManager"})
        EXPECT_EQ(CountNamed(name), 1) << name;
    int clocks = 0;
    // A component that is to be destroyed can still be in the list, so only a clock without that
    // mark counts.
    for (const auto& c : core->gameObject()->AllComponents())
        if (c->TypeName() == std::string("TimeManager") && !c->engineState().destroyRequested) ++clocks;
    EXPECT_EQ(clocks, 1);
    ASSERT_NE(core->timeManager, nullptr);
    EXPECT_TRUE(core->timeManager->isServerTimeAvailable());
}

TEST_F(CoreReInitTest, TheSceneChangeSeamIgnoresASecondRequestAndRaisesSceneLoaded) {
    Core* core = Singleton<Core>::Instance();
    std::vector<std::string> events;
    core->dialogueManager->DialogueEvent.Subscribe([&](std::string name) { events.push_back(name); });
    int first = 0, second = 0;
    // Both requests are made before any frame runs, so the second meets a load in progress. It is
    // dropped, not queued: its callback does not run even after the first has finished.
    core->LoadScene(SceneID::InitScene, [&](const std::any&) { ++first; }, {}, false, false);
    core->LoadScene(SceneID::InitScene, [&](const std::any&) { ++second; }, {}, false, false);
    EXPECT_TRUE(core->isLoadingScene);
    Frames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(core->isLoadingScene);
    EXPECT_EQ(events, std::vector<std::string>{"scene_loaded"});

    // A scene the build lacks leaves no load hanging.
    core->LoadScene(SceneID::DecorScene, nullptr, {}, false, false);
    EXPECT_FALSE(core->isLoadingScene);
}

}  // namespace
